/*
 * Runs the level and play checks and shows what they find. editor_findings joins both lists,
 * draw_findings rings cells over the grid and lists findings at the bottom of the screen, and
 * handle_next_finding_key steps the view through the findings that name a cell. findings_state
 * keeps the F5 step, the cell it centred and that finding's words between frames. finding_title
 * shows those words only while the view centre stays on that cell, and forget_fixed_finding drops
 * them once no current finding there has the same line. The checks are run again on every call.
 */
#include "editor/findings_view.h"

#include <allegro.h>

#include <utility>

#include "check/level_checks.h"
#include "check/play_checks.h"
#include "editor/key_latch.h"
#include "model/top_view_scale.h"
#include "screen/text_output.h"
#include "topview/finding_marks.h"

namespace kzx7 {

namespace {

constexpr int line_step = 10;
constexpr int list_left = 4;
constexpr int list_chars = 78;

// Compares the view centre cut down to whole cells.
bool view_on(const editor_state& s, int x, int y) {
    return static_cast<int>(s.view.center.x) == x && static_cast<int>(s.view.center.y) == y;
}

}  // namespace

std::vector<level_finding> editor_findings(const level_document& d, int texture_total, reach_map& reach) {
    std::vector<level_finding> all = level_findings(d.lvl, d.settings, texture_total);
    // The walk is made first because play_findings reads it.
    reach = walk_from_warp_ins(d.lvl);
    for (level_finding& f : play_findings(d.lvl, reach)) all.push_back(std::move(f));
    return all;
}

std::string finding_line(const level_finding& f) {
    std::string t = f.error ? "error " : "warning ";
    if (f.has_cell()) t += "[" + std::to_string(f.cell_x) + "][" + std::to_string(f.cell_y) + "] ";
    return t + f.code + ": " + f.message;
}

void draw_findings(const editor_state& s, BITMAP* target) {
    reach_map reach;
    const std::vector<level_finding> findings = editor_findings(s.doc, s.res.texture_total, reach);

    // The grid as draw_map_2d places it: the view centre's cell in the
    // middle of the screen.
    grid_placement at;
    at.cell_pixels = s.view.zoom;
    // For example, with screen_x 640, zoom 8 and centre x 10, left = 320 - 80 = 240, so cell 10
    // starts at pixel 320.
    at.left = screen_x / 2 - s.view.zoom * static_cast<int>(s.view.center.x);
    at.top = screen_y / 2 - s.view.zoom * static_cast<int>(s.view.center.y);
    std::vector<finding_mark> marks;
    for (const level_finding& f : findings)
        if (f.has_cell()) marks.push_back({f.cell_x, f.cell_y, f.error});
    // The reached cells are passed only when the walk took place; otherwise the marks get nullptr.
    draw_finding_marks(target, at, s.doc.lvl, marks, reach.walked ? reach.reached : nullptr);

    // The list at the bottom of the screen, on black, each finding in its
    // ring's colour on as many lines as it needs.
    std::vector<std::pair<std::string, int>> lines;
    if (findings.empty()) lines.push_back({"No findings: the checks find nothing wrong", Cgreen});
    for (std::size_t i = 0; i < findings.size(); i++) {
        // The limit counts findings, not lines, since a finding may wrap to several lines; with 11
        // findings, 8 are listed and then "... and 3 more".
        if (static_cast<int>(i) == findings_listed) {
            lines.push_back({"... and " + std::to_string(findings.size() - findings_listed) + " more", Cwhite});
            break;
        }
        const level_finding& f = findings[i];
        for (std::string& line : wrapped_lines(finding_line(f), list_chars))
            lines.push_back({std::move(line), f.error ? error_ring_colour : warning_ring_colour});
    }
    // The block grows up from the bottom: 5 lines put top at screen_y - 54, with the white rule
    // one pixel above the black fill.
    const int top = screen_y - 4 - static_cast<int>(lines.size()) * line_step;
    rectfill(target, 0, top - 4, screen_x - 1, screen_y - 1, Cblack);
    hline(target, 0, top - 5, screen_x - 1, Cwhite);
    for (size_t i = 0; i < lines.size(); i++)
        text_at(target, lines[i].first.c_str(), list_left, top + static_cast<int>(i) * line_step, lines[i].second);
}

void handle_next_finding_key(editor_view& view, const level_document& d, int texture_total, const editor_input& in) {
    findings_state& fs = view.findings;
    if (fs.step_latch && held(in, editor_action::next_finding)) {
        reach_map reach;
        std::vector<level_finding> with_cell;
        for (level_finding& f : editor_findings(d, texture_total, reach))
            if (f.has_cell()) with_cell.push_back(std::move(f));
        if (with_cell.empty()) {
            fs.step = -1;
            fs.name.clear();
        } else {
            // The step wraps around: with 3 findings that name cells, presses give 0, 1, 2, 0; the
            // modulo also keeps an old step in range if the count has shrunk.
            fs.step = (fs.step + 1) % static_cast<int>(with_cell.size());
            const level_finding& f = with_cell[fs.step];
            view.center = vector(f.cell_x, f.cell_y, 0);
            fs.cell_x = f.cell_x;
            fs.cell_y = f.cell_y;
            // The name ends with finding_line(f), so forget_fixed_finding can match its tail
            // later.
            fs.name = "finding " + std::to_string(fs.step + 1) + " of " + std::to_string(with_cell.size()) + ": " +
                      finding_line(f);
        }
    }
    // The latch is updated after acting, so a held F5 moves only once.
    update_latch(fs.step_latch, in, {editor_action::next_finding});
}

std::string finding_title(const editor_state& s) {
    const findings_state& fs = s.view.findings;
    if (fs.name.empty() || !view_on(s, fs.cell_x, fs.cell_y)) return "";
    return " - " + fs.name;
}

void forget_fixed_finding(editor_view& view, const level_document& d, int texture_total) {
    findings_state& fs = view.findings;
    if (fs.name.empty()) return;
    reach_map reach;
    // The name is kept while some finding at the same cell has a line that ends the name;
    // otherwise it is cleared, so the title drops a finding that has gone.
    for (const level_finding& f : editor_findings(d, texture_total, reach))
        if (f.has_cell() && f.cell_x == fs.cell_x && f.cell_y == fs.cell_y &&
            fs.name.size() >= finding_line(f).size() &&
            fs.name.compare(fs.name.size() - finding_line(f).size(), std::string::npos, finding_line(f)) == 0)
            return;
    fs.name.clear();
}

std::vector<std::string> wrapped_lines(const std::string& text, int chars) {
    std::vector<std::string> lines;
    // A width below 1 is raised to 1, so each pass of the loop moves forward.
    if (chars < 1) chars = 1;
    const std::size_t width = static_cast<std::size_t>(chars);
    std::size_t at = 0;
    while (text.size() - at > width) {
        // Break after the last space within the line, unless that leaves
        // less than half a line.
        std::size_t end = at + width;
        const std::size_t space = text.rfind(' ', end - 1);
        // With width 78 the break falls after a space at offset 39 or later, and the space stays
        // on the line; a space earlier than that is ignored and the line is cut hard at 78
        // characters.
        if (space != std::string::npos && space >= at + width / 2) end = space + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    // The rest goes on a last line; empty text gives one empty line.
    lines.push_back(text.substr(at));
    return lines;
}

}  // namespace kzx7
