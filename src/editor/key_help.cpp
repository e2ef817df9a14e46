/*
 * Builds the help panel as a list of help_line entries: the current mode's rows from key_rows(),
 * then the selection in words, then the file's path, its unsaved state and the undo and redo
 * counts. draw_key_help then draws them in a black, white-bordered box. The columns are measured
 * in 8-pixel characters, with each key's words 22 characters to its right and clipped with "..."
 * to the panel's width. Building the lines needs no bitmap.
 */
#include "editor/key_help.h"

#include <allegro.h>

#include <algorithm>

#include "editor/height_rule.h"
#include "editor/key_table.h"
#include "editor/nav_mode.h"
#include "editor/object_mode.h"
#include "editor/texture_use.h"
#include "editor/unsaved_changes.h"
#include "screen/text_output.h"

namespace kzx7 {

namespace {

constexpr int panel_left = 20, panel_top = 20, panel_right = 619;
// Lines are 12 pixels apart, closer (down to 9) when that many would not fit the screen.
constexpr int line_step = 12, closest_line_step = 9;
constexpr int key_column = panel_left + 16;
// text_column is 212, so text_chars = (611 - 212) / 8 = 49 and line_chars = (611 - 36) / 8 = 71.
constexpr int text_column = key_column + 8 * 22;
constexpr int text_chars = (panel_right - 8 - text_column) / 8;
constexpr int line_chars = (panel_right - 8 - key_column) / 8;

void add(std::vector<help_line>& out, const std::string& k, const std::string& what) {
    out.push_back({help_line::key, k, what});
}

void add_text(std::vector<help_line>& out, const std::string& words) { out.push_back({help_line::text, words, ""}); }

void mode_keys(const editor_state& s, std::vector<help_line>& out) {
    // Any mode other than map or object gets the Nav point heading and the in_nav mask.
    unsigned mode = in_nav;
    switch (s.view.mode) {
        case mode_map:
            out.push_back({help_line::heading, "Keys and buttons in Map mode", ""});
            mode = in_map;
            break;
        case mode_object:
            out.push_back({help_line::heading, "Keys and buttons in Object mode", ""});
            mode = in_object;
            break;
        default: out.push_back({help_line::heading, "Keys and buttons in Nav point mode", ""}); break;
    }
    // row.modes is a bit mask, so a row with several mode bits is listed in each of those modes.
    for (const key_row& row : key_rows())
        if (row.modes & mode) add(out, row.keys, row.words);
}

std::string number(long long n) { return std::to_string(n); }

// A link as the selection holds it (plus one): "none" or the point it names.
std::string link_words(const editor_state& s, int held) {
    // A link is held one higher than its point: 0 means none and 5 means point 4.
    const int target = held - 1;
    if (target < 0) return "none";
    std::string w = "point " + number(target);
    // A link may name a point beyond nav_count; it is still shown, marked as unplaced.
    if (target >= s.doc.lvl.nav_count) w += " (unplaced)";
    return w;
}

void selection(const editor_state& s, std::vector<help_line>& out) {
    out.push_back({help_line::heading, "Selection", ""});
    add_text(out, "Texture " + number(s.selection.cur_texture) + ": " + texture_use(s.selection.cur_texture));
    // Height 30 gives point type 2 and object value 1; a known type shows its label minus its
    // first two characters, and an unknown one shows its number.
    const char* type = nav_type_label(nav_type_of_height(s.selection.cur_height));
    add_text(out, "Height " + number(s.selection.cur_height) + ": object i value " +
                      number(object_value_of_height(s.selection.cur_height)) + ", point type " +
                      (type ? type + 2 : number(nav_type_of_height(s.selection.cur_height))));
    add_text(out, "Amount " + number(s.selection.sel1));
    // While a Warp Point's end cell is pending, the kind line says so instead of naming sel2.
    if (s.doc.warp_end_pending) {
        add_text(out, "Object kind: a Warp Point waits for its end cell");
    } else {
        const char* name = object_kind_name(s.selection.sel2);
        add_text(out, "Object kind " + number(s.selection.sel2) + ": " + (name ? name : "no such kind"));
    }
    // The links are read from sel1 to sel4, the same fields shown above as amount and object kind.
    add_text(out, "Links of the next point: 1 " + link_words(s, s.selection.sel1) + ", 2 " +
                      link_words(s, s.selection.sel2) + ",");
    add_text(out, "  3 " + link_words(s, s.selection.sel3) + ", 4 " + link_words(s, s.selection.sel4));
}

// A file name cut at the front to fit `chars` characters.
std::string fitted(const std::string& name, std::size_t chars) {
    if (name.size() <= chars) return name;
    // For a 60-character path and chars 50, the result is "..." and then the last 47 characters.
    return "..." + name.substr(name.size() - (chars - 3));
}

// A line cut at the end to fit `chars` characters.
std::string clipped(const std::string& line, std::size_t chars) {
    // Needs chars of 3 or more; the callers pass 49 or 71.
    return line.size() <= chars ? line : line.substr(0, chars - 3) + "...";
}

void file_state(const editor_state& s, std::vector<help_line>& out) {
    out.push_back({help_line::heading, "Level file", ""});
    const char* state = level_has_unsaved_changes(s.doc) ? ": unsaved changes" : ": no unsaved changes";
    // 50 characters of path plus ": no unsaved changes" (20) fit within line_chars (71).
    add_text(out, fitted(s.doc.path, line_chars - 21) + state);
    add_text(out,
             "Steps to undo: " + number(undo_count(s.doc.history)) + ", to redo: " + number(redo_count(s.doc.history)));
}

}  // namespace

std::vector<help_line> key_help_lines(const editor_state& s) {
    std::vector<help_line> out;
    mode_keys(s, out);
    selection(s, out);
    file_state(s, out);
    return out;
}

void draw_key_help(const editor_state& s, BITMAP* target) {
    const std::vector<help_line> lines = key_help_lines(s);
    // At least one line is counted, so the division below never divides by zero.
    const int count = std::max(1, static_cast<int>(lines.size()));
    // The line step is the height available per line, clamped to 9..12; with screen_y 480 and 40
    // lines, 443 / 40 = 11.
    const int step = std::clamp((screen_y - 1 - panel_top - 16) / count, closest_line_step, line_step);
    // The box encloses every line with 8 pixels of margin; text starts 10 pixels below the top.
    const int bottom = panel_top + 8 + count * step + 8;
    rectfill(target, panel_left, panel_top, panel_right, bottom, Cblack);
    rect(target, panel_left, panel_top, panel_right, bottom, Cwhite);
    int y = panel_top + 10;
    for (const help_line& l : lines) {
        switch (l.style) {
            case help_line::heading: text_at(target, l.left.c_str(), panel_left + 8, y, Cteal); break;
            case help_line::key:
                text_at(target, l.left.c_str(), key_column, y, Cyellow);
                text_at(target, clipped(l.right, text_chars).c_str(), text_column, y, Cwhite);
                break;
            case help_line::text: text_at(target, clipped(l.left, line_chars).c_str(), key_column, y, Cwhite); break;
        }
        y += step;
    }
}

}  // namespace kzx7
