#include "editor/editor_frame.h"

#include <allegro.h>

#include "editor/edit_history.h"
#include "editor/findings_view.h"
#include "editor/held_keys.h"
#include "editor/key_help.h"
#include "editor/key_latch.h"
#include "editor/level_io.h"
#include "editor/level_overview.h"
#include "editor/map_mode.h"
#include "editor/mouse_cell.h"
#include "editor/nav_mode.h"
#include "editor/object_mode.h"
#include "editor/texture_chooser.h"
#include "editor/tools.h"
#include "screen/frame_scale.h"
#include "screen/text_output.h"
#include "topview/grid_view.h"

namespace kzx7 {

void draw_common_overlay(BITMAP* target) {
    text_at(target, "1) Map, 2) Object, 3) Nav pt.", 10, 105, Cwhite);
    text_at(target, "KZX7 Level Editor", 500, 10, Cteal);
}

void draw_cursor_circle(BITMAP* target) { circle(target, frame_mouse_x(), frame_mouse_y(), 20, Cwhite); }

// The notice of a failed save or load, while it lasts.
static void draw_notice(const editor_state& s, BITMAP* target) {
    if (s.notice.empty() || std::chrono::steady_clock::now() >= s.notice_until) return;
    text_at(target, s.notice.c_str(), 10, 466, Cyellow);
}

void handle_scroll_keys(editor_state& s) {
    if (s.scroll_latch) {
        if (held(editor_action::scroll_up)) s.view_center.y -= 1;
        if (held(editor_action::scroll_down)) s.view_center.y += 1;
        if (held(editor_action::scroll_left)) s.view_center.x -= 1;
        if (held(editor_action::scroll_right)) s.view_center.x += 1;
    }
    update_latch(s.scroll_latch, {editor_action::scroll_up, editor_action::scroll_down, editor_action::scroll_left,
                                  editor_action::scroll_right});
}

void handle_mode_keys(editor_state& s) {
    if (held(editor_action::mode_map)) s.edit_mode = mode_map;
    if (held(editor_action::mode_object)) s.edit_mode = mode_object;
    if (held(editor_action::mode_nav)) s.edit_mode = mode_nav;
}

void handle_history_keys(editor_state& s) {
    // A held button is still changing the level: undoing under it would
    // take back part of a stroke that the button then paints again.
    if (s.history_latch && !edit_button_held() && held(editor_action::history_control)) {
        const bool shift = held(editor_action::history_shift);
        if (held(editor_action::undo) && !shift)
            history_undo(s.history, edited(s));
        else if (held(editor_action::redo))
            history_redo(s.history, edited(s));
    }
    update_latch(s.history_latch, {editor_action::undo, editor_action::redo});
}

// Every action may change the level. A Map-mode stroke becomes one step
// when the buttons are released; a click of the other modes is a step of
// its own, so whatever a stroke left pending is recorded before it. A
// button held after its click has acted does nothing.
static void note_action(editor_state& s) {
    if (s.edit_mode == mode_map) {
        history_note_edit(s.history);
    } else if (s.mouse_latch) {
        history_record(s.history, edited(s));
        history_note_edit(s.history);
    }
}

static void left_button(editor_state& s, grid_cell c) {
    note_action(s);
    switch (s.edit_mode) {
        case mode_map: map_paint(s, c); break;
        case mode_object:
            // A click acts once: the latch re-arms only when both buttons are up.
            if (s.mouse_latch) {
                object_left_click(s, c);
                s.mouse_latch = false;
            }
            break;
        case mode_nav:
            if (s.mouse_latch) {
                nav_place(s, c);
                s.mouse_latch = false;
            }
            break;
        default: break;
    }
}

static void right_button(editor_state& s, grid_cell c) {
    note_action(s);
    switch (s.edit_mode) {
        case mode_map: map_clear(s, c); break;
        case mode_object:
            // A right click with no object to remove stays armed.
            if (s.mouse_latch && object_remove_last(s)) s.mouse_latch = false;
            break;
        case mode_nav:
            if (s.mouse_latch && nav_remove_last(s)) s.mouse_latch = false;
            break;
        default: break;
    }
}

bool run_editor_frame(editor_state& s, BITMAP* back, BITMAP* screen_target) {
    // The level from above: cells, object markers, navigation points.
    draw_map_2d(back, s.lvl.grid, s.view_center, 0.0, s.pictures);
    draw_object_markers(s, back);
    draw_level_navs(s, back);
    // The texture preview box and the mode's status texts.
    if (s.edit_mode == mode_map || s.edit_mode == mode_object) draw_texture_preview(s, back);
    if (s.edit_mode == mode_map) draw_map_status(s, back);
    if (s.edit_mode == mode_object) draw_object_status(s, back);
    if (s.edit_mode == mode_nav) draw_nav_status(s, back);
    // The overlay every mode shows.
    draw_common_overlay(back);
    // Over the frame only while their key is held: a tool's preview, the
    // findings, the overview, the texture chooser (which covers all that is
    // drawn before it). The cursor is drawn once, over them and under the
    // notice and the key help.
    draw_tool_preview(s, back);
    if (held(editor_action::findings)) draw_findings(s, back);
    if (held(editor_action::overview)) draw_level_overview(s, back);
    if (held(editor_action::texture_chooser)) draw_texture_chooser(s, back);
    draw_cursor_circle(back);
    if (!held(editor_action::texture_chooser)) draw_notice(s, back);
    if (held(editor_action::key_help)) draw_key_help(s, back);
    // Show the frame; the back buffer starts the next one cleared.
    present_frame(back, screen_target);
    clear_to_color(back, 0);
    // Keys: scrolling, texture and height, the selection values, the mode, undo.
    handle_scroll_keys(s);
    handle_select_keys(s);
    handle_sel12_keys(s);
    handle_sel34_keys(s);
    handle_mode_keys(s);
    handle_history_keys(s);
    handle_next_finding_key(s);
    // The mouse; the cell is recomputed for each button from the
    // current mouse position and the view after this frame's scrolling.
    // While Tab is held the buttons belong to the texture chooser.
    if (held(editor_action::texture_chooser) || s.chooser_owns_mouse) {
        if (held(editor_action::texture_chooser) && button_held(editor_action::left_button) && s.chooser_latch)
            choose_texture_at(s, frame_mouse_x(), frame_mouse_y());
        if (edit_button_held()) s.chooser_owns_mouse = true;
    } else if (overview_takes_mouse(s)) {
        // The overview acted on the mouse (or holds it) this frame.
    } else if (tools_take_mouse(s)) {
        handle_tool_mouse(s);
    } else {
        if (button_held(editor_action::left_button))
            left_button(s, cell_under(frame_mouse_x(), frame_mouse_y(), s.view_center));
        if (button_held(editor_action::right_button))
            right_button(s, cell_under(frame_mouse_x(), frame_mouse_y(), s.view_center));
    }
    if (!edit_button_held()) {
        s.mouse_latch = true;
        s.chooser_owns_mouse = false;
    }
    s.chooser_latch = !edit_button_held();
    note_tool_buttons(s, !edit_button_held());
    // A stroke ends with its buttons; a click of the other modes ends at once.
    if (s.edit_mode != mode_map || !edit_button_held()) history_record(s.history, edited(s));
    // The file keys: F2 saves, then F3 loads, in every frame the key is down. A load is
    // one step of its own.
    if (held(editor_action::load)) history_record(s.history, edited(s));
    if (handle_file_keys(s)) history_record(s.history, edited(s));
    // Esc ends the editor at the end of the frame.
    return !held(editor_action::leave);
}

}  // namespace kzx7
