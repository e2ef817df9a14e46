#include <allegro.h>

#include <string>

#include "edit/cell_tools.h"
#include "edit/level_region.h"
#include "editor/tools.h"
#include "model/cell_code.h"
#include "model/cell_geometry.h"

namespace kzx7 {

namespace {

constexpr editor_action none = editor_action::count;
constexpr editor_action tool_order[] = {
    editor_action::tool_rectangle, editor_action::tool_fill, editor_action::tool_pick,  editor_action::tool_copy,
    editor_action::tool_paste,     editor_action::tool_move, editor_action::tool_remove};

// The parts of the editor the tools change or read.
struct tool_parts {
    level_document& doc;
    editor_selection& sel;
    tool_use& tools;
    int texture_total;
    const vector& center;
    int zoom;  // pixels a cell
    const editor_input& in;
};

// The change made by `change` becomes one undo step of its own.
template <typename Change>
void as_one_step(tool_parts& p, Change change) {
    history_record(p.doc.history, edited(p.doc, &p.sel.sel1, &p.sel.sel2));
    change();
    history_note_edit(p.doc.history);
    history_record(p.doc.history, edited(p.doc, &p.sel.sel1, &p.sel.sel2));
}

// What the left button paints and the right button leaves.
mappart cell_for_button(const tool_parts& p, int button) {
    return button == 1 ? mappart{texture_code(p.sel.cur_texture), p.sel.cur_height} : mappart{0, 0};
}

std::string plural(int n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); }

void pick(tool_parts& p, grid_cell c) {
    if (!on_grid(c.x, c.y)) return;
    const mappart cell = p.doc.lvl.grid[c.x][c.y];
    const int texture = picked_texture(cell);
    if (texture < 0) {
        p.tools.message = is_wall(cell) ? "Pick: a flat colour, nothing picked" : "Pick: open floor, nothing picked";
    } else if (p.texture_total > 0 && texture >= p.texture_total) {
        p.tools.message = "Pick: texture " + std::to_string(texture) + " names no picture";
    } else {
        p.sel.cur_texture = texture;
        p.sel.cur_height = cell.height;
        p.tools.message = "Picked texture " + std::to_string(texture) + ", height " + std::to_string(cell.height);
    }
}

void paste(tool_parts& p, grid_cell c) {
    const level_clip& clip = p.tools.clip;
    if (clip.width == 0) {
        p.tools.message = "Paste: nothing copied yet";
        return;
    }
    // The next click gives the last object its end: pasted objects after
    // it would take that end instead.
    if (p.doc.warp_end_pending) {
        p.tools.message = "Paste: place the Warp Point's end first";
        return;
    }
    paste_result r;
    as_one_step(p, [&] { r = paste_clip(p.doc.lvl, clip, c); });
    p.tools.message = "Pasted " + std::to_string(clip.width) + " x " + std::to_string(clip.height) + " cells, " +
                      plural(r.objects_placed, "object");
    if (r.objects_left_out > 0) p.tools.message += ", " + std::to_string(r.objects_left_out) + " left out";
}

void remove_thing(tool_parts& p) {
    const level_thing t = thing_at(p.doc.lvl, pointer_x(p.in), pointer_y(p.in), p.center, p.zoom);
    if (t.kind == level_thing::none) return;
    as_one_step(p, [&] {
        if (t.kind == level_thing::nav_point) {
            remove_nav_point(p.doc.lvl, t.index);
            return;
        }
        // Without its Warp Point a pending end has nothing to go to.
        if (t.index == p.doc.lvl.object_count - 1) p.doc.warp_end_pending = false;
        remove_object(p.doc.lvl, t.index);
    });
}

// A gesture over more than one cell takes a region rather than a thing.
bool spans_cells(grid_cell a, grid_cell b) { return a.x != b.x || a.y != b.y; }

std::string region_words(const region_cleared& r) {
    return std::to_string(r.width) + " x " + std::to_string(r.height) + " cells, " + plural(r.objects, "object");
}

// X dragged over a region: its cells, objects and points, one step.
void remove_region(tool_parts& p, grid_cell a, grid_cell b) {
    region_cleared r;
    as_one_step(p, [&] {
        r = clear_region(p.doc.lvl, a, b, true);
        // Without its Warp Point a pending end has nothing to go to.
        if (r.last_object) p.doc.warp_end_pending = false;
    });
    if (r.width > 0) p.tools.message = "Removed " + region_words(r) + ", " + plural(r.points, "point");
}

// Shift+C: what C copies (cells and the objects on them) taken away, one
// step, so that V puts the region down elsewhere.
void cut_region(tool_parts& p, grid_cell a, grid_cell b) {
    if (p.doc.warp_end_pending) {
        p.tools.message = "Cut: place the Warp Point's end first";
        return;
    }
    p.tools.clip = copy_clip(p.doc.lvl, a, b);
    if (p.tools.clip.width == 0) return;
    region_cleared r;
    as_one_step(p, [&] { r = clear_region(p.doc.lvl, a, b, false); });
    p.tools.message = "Cut " + region_words(r);
}

// A button went down with the tool's key held.
void press(tool_parts& p, grid_cell c) {
    tool_use& t = p.tools;
    t.message.clear();
    switch (t.active) {
        case editor_action::tool_fill:
            as_one_step(p, [&] { fill_alike(p.doc.lvl, c, cell_for_button(p, t.button)); });
            break;
        case editor_action::tool_pick: pick(p, c); break;
        case editor_action::tool_paste: paste(p, c); break;
        case editor_action::tool_move:
            t.grabbed = thing_at(p.doc.lvl, pointer_x(p.in), pointer_y(p.in), p.center, p.zoom);
            break;
        default: break;  // the drag tools (and X, which may drag) act on release
    }
}

// The buttons came up with the tool's key still held.
void release(tool_parts& p, grid_cell c) {
    tool_use& t = p.tools;
    switch (t.active) {
        case editor_action::tool_rectangle:
            as_one_step(p, [&] { set_rectangle(p.doc.lvl, t.anchor, c, cell_for_button(p, t.button)); });
            break;
        case editor_action::tool_copy:
            if (held(p.in, editor_action::history_shift)) {
                cut_region(p, t.anchor, c);
                break;
            }
            t.clip = copy_clip(p.doc.lvl, t.anchor, c);
            if (t.clip.width > 0)
                t.message = "Copied " + std::to_string(t.clip.width) + " x " + std::to_string(t.clip.height) +
                            " cells, " + plural(static_cast<int>(t.clip.objects.size()), "object");
            break;
        case editor_action::tool_move:
            if (t.grabbed.kind != level_thing::none && on_grid(c.x, c.y))
                as_one_step(p, [&] { move_thing(p.doc.lvl, t.grabbed, c); });
            break;
        case editor_action::tool_remove:
            if (spans_cells(t.anchor, c))
                remove_region(p, t.anchor, c);
            else
                remove_thing(p);
            break;
        default: break;
    }
}

}  // namespace

editor_action held_tool(const editor_input& in) {
    for (editor_action a : tool_order)
        if (held(in, a)) return a;
    return none;
}

bool tools_take_mouse(const tool_use& t, const editor_input& in) { return t.active != none || held_tool(in) != none; }

void handle_tool_mouse(level_document& doc, editor_selection& sel, tool_use& t, const editor_view& view,
                       int texture_total, const editor_input& in) {
    tool_parts p{doc, sel, t, texture_total, view.center, view.zoom, in};
    const grid_cell c = cell_under(pointer_x(in), pointer_y(in), view);
    if (t.active == none) {
        // Only a button that goes down while a tool's key is held starts a tool.
        if (!edit_button_held(in) || !t.buttons_were_up) return;
        t.active = held_tool(in);
        if (t.active == none) return;
        t.button = button_held(in, editor_action::left_button) ? 1 : 2;
        t.anchor = c;
        press(p, c);
        return;
    }
    if (edit_button_held(in)) return;
    // Letting the tool's key go first drops the drag.
    if (held(in, t.active)) release(p, c);
    t.active = none;
    t.grabbed = {};
}

}  // namespace kzx7
