#include "editor/editor_frame.h"

#include <allegro.h>

#include <algorithm>
#include <string>
#include <vector>

#include "edit/edit_history.h"
#include "editor/disk_ask.h"
#include "editor/editor_windows.h"
#include "editor/findings_view.h"
#include "editor/key_help.h"
#include "editor/key_latch.h"
#include "editor/level_io.h"
#include "editor/level_overview.h"
#include "editor/map_mode.h"
#include "editor/mouse_cell.h"
#include "editor/nav_mode.h"
#include "editor/object_mode.h"
#include "editor/recovery_take.h"
#include "editor/texture_chooser.h"
#include "editor/tools.h"
#include "gui/rere.h"
#include "editor/view_keys.h"
#include "screen/frame_scale.h"
#include "screen/text_output.h"
#include "topview/grid_view.h"
#include "topview/kind_list.h"
#include "topview/layout_aids.h"
#include "topview/top_view_zoom.h"

namespace kzx7 {

void draw_common_overlay(BITMAP* target) {
    text_at(target, "1) Map, 2) Object, 3) Nav pt.", 10, 105, Cwhite);
    text_at(target, "KZX7 Level Editor", 500, 10, Cteal);
}

void draw_cursor_circle(BITMAP* target, int x, int y) { circle(target, x, y, 20, Cwhite); }

// The notice of a save or load, a question or a recovery, while it lasts:
// its last line at the bottom, any line before it above.
static void draw_notice(const notice_line& n, BITMAP* target) {
    if (!notice_showing(n)) return;
    std::vector<std::string> lines;
    for (std::size_t at = 0; at <= n.text.size();) {
        const std::size_t end = std::min(n.text.find('\n', at), n.text.size());
        lines.push_back(n.text.substr(at, end - at));
        at = end + 1;
    }
    const int top = 466 - 10 * (static_cast<int>(lines.size()) - 1);
    for (std::size_t i = 0; i < lines.size(); i++)
        text_at(target, lines[i].c_str(), 10, top + 10 * static_cast<int>(i), Cyellow);
}

void handle_scroll_keys(editor_view& view, bool& latch, const editor_input& in) {
    if (latch) {
        if (held(in, editor_action::scroll_up)) view.center.y -= 1;
        if (held(in, editor_action::scroll_down)) view.center.y += 1;
        if (held(in, editor_action::scroll_left)) view.center.x -= 1;
        if (held(in, editor_action::scroll_right)) view.center.x += 1;
    }
    update_latch(latch, in,
                 {editor_action::scroll_up, editor_action::scroll_down, editor_action::scroll_left,
                  editor_action::scroll_right});
}

void handle_mode_keys(editor_view& view, const editor_input& in) {
    if (held(in, editor_action::mode_map)) view.mode = mode_map;
    if (held(in, editor_action::mode_object)) view.mode = mode_object;
    if (held(in, editor_action::mode_nav)) view.mode = mode_nav;
}

void handle_history_keys(level_document& d, editor_selection& sel, bool& latch, const editor_input& in) {
    // A held button is still changing the level: undoing under it would
    // take back part of a stroke that the button then paints again.
    if (latch && !edit_button_held(in) && held(in, editor_action::history_control)) {
        const bool shift = held(in, editor_action::history_shift);
        if (held(in, editor_action::undo) && !shift)
            history_undo(d.history, edited(d, &sel.sel1, &sel.sel2));
        else if (held(in, editor_action::redo))
            history_redo(d.history, edited(d, &sel.sel1, &sel.sel2));
    }
    update_latch(latch, in, {editor_action::undo, editor_action::redo});
}

// Every action may change the level. A Map-mode stroke becomes one step
// when the buttons are released; a click of the other modes is a step of
// its own, so whatever a stroke left pending is recorded before it. A
// button held after its click has acted does nothing.
static void note_action(editor_state& s) {
    if (s.view.mode == mode_map) {
        history_note_edit(s.doc.history);
    } else if (s.latches.mouse) {
        history_record(s.doc.history, edited(s));
        history_note_edit(s.doc.history);
    }
}

static void left_button(editor_state& s, grid_cell c) {
    note_action(s);
    switch (s.view.mode) {
        case mode_map: map_paint(s.doc.lvl, s.selection, c); break;
        case mode_object:
            // A click acts once: the latch re-arms only when both buttons are up.
            if (s.latches.mouse) {
                object_left_click(s.doc, s.selection, c);
                s.latches.mouse = false;
            }
            break;
        case mode_nav:
            if (s.latches.mouse) {
                nav_place(s.doc, s.selection, c);
                s.latches.mouse = false;
            }
            break;
        default: break;
    }
}

static void right_button(editor_state& s, grid_cell c) {
    note_action(s);
    switch (s.view.mode) {
        case mode_map: map_clear(s.doc.lvl, c); break;
        case mode_object:
            // A right click with no object to remove stays armed.
            if (s.latches.mouse && object_remove_last(s.doc.lvl)) s.latches.mouse = false;
            break;
        case mode_nav:
            if (s.latches.mouse && nav_remove_last(s.doc, s.selection)) s.latches.mouse = false;
            break;
        default: break;
    }
}

// The level and what every mode shows over it.
static void draw_level_and_overlay(editor_state& s, BITMAP* back) {
    // The level from above: cells, object markers, navigation points, at
    // the view's zoom (at 50 pixels a cell the game's routines), with the
    // layout aids under and over them while they are on.
    if (s.view.layout_aids) draw_layout_ground(back, s.doc.lvl.grid, s.view.center, s.view.zoom);
    draw_map_2d(back, s.doc.lvl.grid, s.view.center, 0.0, s.res.pictures, s.view.zoom);
    draw_object_markers(s, back);
    draw_level_navs(s, back);
    if (s.view.layout_aids) draw_layout_marks(back, s.doc.lvl, s.view.center, s.view.zoom);
    // The texture preview box and the mode's status texts.
    if (s.view.mode == mode_map || s.view.mode == mode_object) draw_texture_preview(s, back);
    if (s.view.mode == mode_map) draw_map_status(s, back);
    if (s.view.mode == mode_object) draw_object_status(s, back);
    if (s.view.mode == mode_nav) draw_nav_status(s, back);
    // The overlay every mode shows.
    draw_common_overlay(back);
}

// A frame while a window is open: the level under it, the window, the
// pointer; no other key acts and the buttons edit nothing.
static bool run_window_frame(editor_state& s, const editor_input& in, BITMAP* back, BITMAP* screen_target) {
    draw_level_and_overlay(s, back);
    run_open_window(s, in, back);
    draw_cursor_circle(back, pointer_x(in), pointer_y(in));
    draw_notice(s.notice, back);
    present_frame(back, screen_target);
    clear_to_color(back, 0);
    // The toolkit's latches: the left button for fresh presses, the keys
    // let go for the next presses.
    cursorpress = button_held(in, editor_action::left_button);
    clear_vkeybuf();
    if (!editor_window_open(s)) s.latches.chooser = !edit_button_held(in);
    // Settings applied from the window.
    publish_world_settings(s.doc.settings);
    return true;
}

// During a frame the tools' word stands aside and this value, which no tool
// writes, takes its place: a word given in the frame, even the same one
// again, is then told from one left from an earlier frame.
static const char* const no_word_yet = "\x7f";

// Whatever changed the level this frame (a step made, undone or redone)
// takes a tool's earlier word out of the title, as does its time; and a
// finding the title names goes once the level no longer has it.
static void follow_changes(editor_state& s, std::string earlier_word, std::size_t done_before,
                           std::size_t steps_before) {
    const auto now = std::chrono::steady_clock::now();
    const bool changed = s.doc.history.done != done_before || s.doc.history.steps.size() != steps_before;
    if (s.tools.message != no_word_yet) {
        if (!s.tools.message.empty()) s.tools.message_until = now + notice_time;
    } else {
        s.tools.message = changed || now >= s.tools.message_until ? std::string() : std::move(earlier_word);
    }
    if (changed) forget_fixed_finding(s.view, s.doc, s.res.texture_total);
}

bool run_editor_frame(editor_state& s, const editor_input& in, BITMAP* back, BITMAP* screen_target) {
    unmute_released_keys(in.keys);
    if (editor_window_open(s)) return run_window_frame(s, in, back, screen_target);
    std::string earlier_word = std::move(s.tools.message);
    s.tools.message = no_word_yet;
    const std::size_t done_before = s.doc.history.done, steps_before = s.doc.history.steps.size();
    // While K is held the kind list takes the keys and the buttons.
    const bool listing_kinds = held(in, editor_action::kind_list);
    draw_level_and_overlay(s, back);
    // Over the frame only while their key is held: a tool's preview, the
    // findings, the overview, the texture chooser (which covers all that is
    // drawn before it). The cursor is drawn once, over them and under the
    // notice and the key help.
    draw_tool_preview(s, in, back);
    if (held(in, editor_action::findings)) draw_findings(s, back);
    if (held(in, editor_action::overview)) draw_level_overview(s, back);
    if (held(in, editor_action::texture_chooser) && !listing_kinds) draw_texture_chooser(s, in, back);
    if (listing_kinds)
        draw_kind_list(back, s.res.pictures, s.selection.sel2, kind_list_kind_at(pointer_x(in), pointer_y(in)));
    draw_cursor_circle(back, pointer_x(in), pointer_y(in));
    if (!held(in, editor_action::texture_chooser) && !listing_kinds) draw_notice(s.notice, back);
    if (held(in, editor_action::key_help)) draw_key_help(s, back);
    // Show the frame; the back buffer starts the next one cleared.
    present_frame(back, screen_target);
    clear_to_color(back, 0);
    // Keys: scrolling, texture and height, the selection values, the mode,
    // undo, the zoom, the wheel, the layout aids.
    if (!listing_kinds) {
        handle_scroll_keys(s.view, s.latches.scroll, in);
        handle_select_keys(s.selection, s.latches.select, s.res.texture_total, in);
        handle_sel12_keys(s.selection, s.latches.sel12, in);
        handle_sel34_keys(s.selection, s.latches.sel34, in);
        handle_mode_keys(s.view, in);
        handle_history_keys(s.doc, s.selection, s.latches.history, in);
        follow_recovery_step(s);
        handle_next_finding_key(s.view, s.doc, s.res.texture_total, in);
        handle_zoom_keys(s.view, s.latches.zoom, in);
        handle_layout_aids_key(s.view, s.latches.layout_aids, in);
    }
    handle_wheel(s.view, s.latches, in);
    handle_pan(s.view, s.latches, in);
    // The mouse; the cell is recomputed for each button from the
    // current mouse position and the view after this frame's scrolling.
    // While K is held the buttons belong to the kind list, while Tab is
    // held to the texture chooser, until both are up.
    if (listing_kinds || s.latches.kind_list_owns_mouse) {
        if (listing_kinds && button_held(in, editor_action::left_button) && s.latches.chooser)
            choose_kind_at(s.selection, s.res.texture_total, pointer_x(in), pointer_y(in));
        if (edit_button_held(in)) s.latches.kind_list_owns_mouse = true;
    } else if (held(in, editor_action::texture_chooser) || s.latches.chooser_owns_mouse) {
        if (held(in, editor_action::texture_chooser) && button_held(in, editor_action::left_button) &&
            s.latches.chooser)
            choose_texture_at(s.selection, s.res.texture_total, pointer_x(in), pointer_y(in));
        if (edit_button_held(in)) s.latches.chooser_owns_mouse = true;
    } else if (overview_takes_mouse(s.view, s.latches.mouse, in)) {
        // The overview acted on the mouse (or holds it) this frame.
    } else if (tools_take_mouse(s.tools, in)) {
        handle_tool_mouse(s.doc, s.selection, s.tools, s.view, s.res.texture_total, in);
    } else {
        if (button_held(in, editor_action::left_button))
            left_button(s, cell_under(pointer_x(in), pointer_y(in), s.view));
        if (button_held(in, editor_action::right_button))
            right_button(s, cell_under(pointer_x(in), pointer_y(in), s.view));
    }
    if (!edit_button_held(in)) {
        s.latches.mouse = true;
        s.latches.chooser_owns_mouse = false;
        s.latches.kind_list_owns_mouse = false;
    }
    s.latches.chooser = !edit_button_held(in);
    note_tool_buttons(s.tools, !edit_button_held(in));
    // A stroke ends with its buttons; a click of the other modes ends at once.
    if (s.view.mode != mode_map || !edit_button_held(in)) history_record(s.doc.history, edited(s));
    // The file keys: F2 saves, then F3 loads, in every frame the key is down. A load is
    // one step of its own.
    if (!listing_kinds) {
        if (held(in, editor_action::load)) history_record(s.doc.history, edited(s));
        if (handle_file_keys(s, in)) history_record(s.doc.history, edited(s));
        // The windows and Ctrl+R; a window opened now takes the keys from the next frame.
        handle_window_keys(s, in);
    }
    follow_changes(s, std::move(earlier_word), done_before, steps_before);
    // A letter pressed under Ctrl does nothing else until it is released.
    mute_letters_under_ctrl(in.keys);
    // A load, an undo or a recovery taken may have changed the level's world settings.
    publish_world_settings(s.doc.settings);
    // Esc ends the editor at the end of the frame (not while the kind list takes the keys).
    return listing_kinds || !held(in, editor_action::leave);
}

}  // namespace kzx7
