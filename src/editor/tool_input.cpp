#include <allegro.h>

#include <string>

#include "editor/cell_tools.h"
#include "editor/held_keys.h"
#include "editor/tools.h"
#include "model/cell_code.h"
#include "model/cell_geometry.h"
#include "screen/frame_scale.h"

namespace kzx7 {

namespace {

constexpr editor_action none = editor_action::count;
constexpr editor_action tool_order[] = {
    editor_action::tool_rectangle, editor_action::tool_fill, editor_action::tool_pick,  editor_action::tool_copy,
    editor_action::tool_paste,     editor_action::tool_move, editor_action::tool_remove};

// The change made by `change` becomes one undo step of its own.
template <typename Change>
void as_one_step(editor_state& s, Change change) {
    history_record(s.history, edited(s));
    change();
    history_note_edit(s.history);
    history_record(s.history, edited(s));
}

// What the left button paints and the right button leaves.
mappart cell_for_button(const editor_state& s, int button) {
    return button == 1 ? mappart{texture_code(s.cur_texture), s.cur_height} : mappart{0, 0};
}

std::string plural(int n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

void pick(editor_state& s, grid_cell c) {
    if (!on_grid(c.x, c.y)) return;
    const mappart cell = s.lvl.grid[c.x][c.y];
    const int texture = picked_texture(cell);
    if (texture < 0) {
        s.tools.message = is_wall(cell) ? "Pick: a flat colour, nothing picked" : "Pick: open floor, nothing picked";
    } else if (s.texture_total > 0 && texture >= s.texture_total) {
        s.tools.message = "Pick: texture " + std::to_string(texture) + " names no picture";
    } else {
        s.cur_texture = texture;
        s.cur_height = cell.height;
        s.tools.message = "Picked texture " + std::to_string(texture) + ", height " + std::to_string(cell.height);
    }
}

void paste(editor_state& s, grid_cell c) {
    const level_clip& clip = s.tools.clip;
    if (clip.width == 0) {
        s.tools.message = "Paste: nothing copied yet";
        return;
    }
    // The next click gives the last object its end: pasted objects after
    // it would take that end instead.
    if (s.warp_end_pending) {
        s.tools.message = "Paste: place the Warp Point's end first";
        return;
    }
    paste_result r;
    as_one_step(s, [&] { r = paste_clip(s.lvl, clip, c); });
    s.tools.message = "Pasted " + std::to_string(clip.width) + " x " + std::to_string(clip.height) + " cells, " +
                      plural(r.objects_placed, "object");
    if (r.objects_left_out > 0) s.tools.message += ", " + std::to_string(r.objects_left_out) + " left out";
}

void remove_thing(editor_state& s) {
    const level_thing t = thing_at(s.lvl, frame_mouse_x(), frame_mouse_y(), s.view_center);
    if (t.kind == level_thing::none) return;
    as_one_step(s, [&] {
        if (t.kind == level_thing::nav_point) {
            remove_nav_point(s.lvl, t.index);
            return;
        }
        // Without its Warp Point a pending end has nothing to go to.
        if (t.index == s.lvl.object_count - 1) s.warp_end_pending = false;
        remove_object(s.lvl, t.index);
    });
}

// A button went down with the tool's key held.
void press(editor_state& s, grid_cell c) {
    tool_use& t = s.tools;
    t.message.clear();
    switch (t.active) {
        case editor_action::tool_fill:
            as_one_step(s, [&] { fill_alike(s.lvl, c, cell_for_button(s, t.button)); });
            break;
        case editor_action::tool_pick: pick(s, c); break;
        case editor_action::tool_paste: paste(s, c); break;
        case editor_action::tool_move:
            t.grabbed = thing_at(s.lvl, frame_mouse_x(), frame_mouse_y(), s.view_center);
            break;
        case editor_action::tool_remove: remove_thing(s); break;
        default: break;  // the drag tools act on release
    }
}

// The buttons came up with the tool's key still held.
void release(editor_state& s, grid_cell c) {
    tool_use& t = s.tools;
    switch (t.active) {
        case editor_action::tool_rectangle:
            as_one_step(s, [&] { set_rectangle(s.lvl, t.anchor, c, cell_for_button(s, t.button)); });
            break;
        case editor_action::tool_copy:
            t.clip = copy_clip(s.lvl, t.anchor, c);
            if (t.clip.width > 0)
                t.message = "Copied " + std::to_string(t.clip.width) + " x " + std::to_string(t.clip.height) +
                            " cells, " + plural(static_cast<int>(t.clip.objects.size()), "object");
            break;
        case editor_action::tool_move:
            if (t.grabbed.kind != level_thing::none && on_grid(c.x, c.y))
                as_one_step(s, [&] { move_thing(s.lvl, t.grabbed, c); });
            break;
        default: break;
    }
}

}  // namespace

editor_action held_tool() {
    for (editor_action a : tool_order)
        if (held(a)) return a;
    return none;
}

bool tools_take_mouse(const editor_state& s) { return s.tools.active != none || held_tool() != none; }

void handle_tool_mouse(editor_state& s) {
    tool_use& t = s.tools;
    const grid_cell c = cell_under(frame_mouse_x(), frame_mouse_y(), s.view_center);
    if (t.active == none) {
        // Only a button that goes down while a tool's key is held starts a tool.
        if (!edit_button_held() || !t.buttons_were_up) return;
        t.active = held_tool();
        if (t.active == none) return;
        t.button = button_held(editor_action::left_button) ? 1 : 2;
        t.anchor = c;
        press(s, c);
        return;
    }
    if (edit_button_held()) return;
    // Letting the tool's key go first drops the drag.
    if (held(t.active)) release(s, c);
    t.active = none;
    t.grabbed = {};
}

}  // namespace kzx7
