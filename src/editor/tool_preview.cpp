/*
 * Draws, over the top view, what the held tool would do at the mouse. Depending on the tool this
 * is a drag rectangle, the cells a fill would reach, the paste footprint, a move line or a remove
 * cross. All positions go through cells_box, which turns an inclusive range of grid cells into the
 * screen rectangle the top view gives them from the view centre and zoom. draw_tool_preview
 * chooses by the tool key held now, while the anchor and the grabbed thing come from s.tools only
 * when its active tool matches. Until a button goes down, a preview starts from the mouse cell.
 */
#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "edit/cell_tools.h"
#include "editor/tools.h"
#include "model/cell_geometry.h"
#include "model/top_view_scale.h"
#include "model/world.h"

namespace kzx7 {

namespace {

struct screen_box {
    int left, top, right, bottom;
};

// Screen positions beyond this are never drawn; it keeps them within int.
constexpr double far_away = 1.0e6;

// Half the screen plus the distance from the centre times zoom, clamped before conversion and
// truncated toward zero; cell 12, centre 10.5, half 320 and zoom 16 give 320 + 24 = 344.
int screen_of(double cell, double center, int half_screen, int zoom) {
    const double at = std::clamp(half_screen + (cell - center) * zoom, -far_away, far_away);
    return static_cast<int>(std::trunc(at));
}

// The squares of cells a..b (any order), as the top view draws them.
screen_box cells_box(const editor_state& s, const editor_input& in, grid_cell a, grid_cell b) {
    const int z = s.view.zoom;
    // Left and top come from the smaller cell, while right and bottom are one less than where the
    // cell after the larger one begins. So cell 12 at zoom 16 spans 344 to 359, and neighbouring
    // boxes do not overlap.
    return {screen_of(std::min(a.x, b.x), s.view.center.x, screen_x / 2, z),
            screen_of(std::min(a.y, b.y), s.view.center.y, screen_y / 2, z),
            screen_of(std::max(a.x, b.x) + 1, s.view.center.x, screen_x / 2, z) - 1,
            screen_of(std::max(a.y, b.y) + 1, s.view.center.y, screen_y / 2, z) - 1};
}

void outline(BITMAP* target, const screen_box& b, int inset, int colour) {
    // The inset shrinks all four sides; the fill and paste wall marks use 3 and 4 so they sit
    // inside the plain outlines.
    rect(target, b.left + inset, b.top + inset, b.right - inset, b.bottom - inset, colour);
}

grid_cell mouse_cell(const editor_state& s, const editor_input& in) {
    return cell_under(pointer_x(in), pointer_y(in), s.view);
}

// The rectangle a drag covers so far, or the cell a drag would start on.
void drag_box(const editor_state& s, const editor_input& in, BITMAP* target, editor_action tool, int colour) {
    const grid_cell c = mouse_cell(s, in);
    // Before a button goes down, or while another tool is active, the anchor is the mouse cell
    // itself, so a one-cell box is drawn.
    outline(target, cells_box(s, in, s.tools.active == tool ? s.tools.anchor : c, c), 0, colour);
}

// The cells a fill at the mouse would change.
void fill_preview(const editor_state& s, const editor_input& in, BITMAP* target) {
    for (const grid_cell& c : alike_region(s.doc.lvl, mouse_cell(s, in)))
        outline(target, cells_box(s, in, c, c), 3, Cyellow);
}

// The copy under the mouse: its outline, its walls and its objects.
void paste_preview(const editor_state& s, const editor_input& in, BITMAP* target) {
    const level_clip& clip = s.tools.clip;
    const grid_cell at = mouse_cell(s, in);
    // With nothing copied, only the mouse cell is outlined, since paste then does nothing.
    if (clip.width == 0) {
        outline(target, cells_box(s, in, at, at), 0, Cteal);
        return;
    }
    for (int x = 0; x < clip.width; x++)
        for (int y = 0; y < clip.height; y++)
            if (is_wall(clip.cells[x * clip.height + y])) {
                const grid_cell c{at.x + x, at.y + y};
                outline(target, cells_box(s, in, c, c), 4, Cteal);
            }
    for (const object& o : clip.objects) {
        // Object positions are rounded to the nearest cell within the clip, then shifted by the
        // mouse cell.
        const grid_cell c{at.x + static_cast<int>(std::lround(o.pos.x)), at.y + static_cast<int>(std::lround(o.pos.y))};
        const screen_box b = cells_box(s, in, c, c);
        circlefill(target, (b.left + b.right) / 2, (b.top + b.bottom) / 2, 4, Cyellow);
    }
    outline(target, cells_box(s, in, at, {at.x + clip.width - 1, at.y + clip.height - 1}), 0, Cyellow);
}

// The thing under the mouse ringed; while one is held, a line to where it goes.
void move_preview(const editor_state& s, const editor_input& in, BITMAP* target) {
    // A grabbed thing counts only while the move tool is the active one; otherwise the thing under
    // the mouse gets a ring.
    const level_thing grabbed = s.tools.active == editor_action::tool_move ? s.tools.grabbed : level_thing{};
    if (grabbed.kind == level_thing::none) {
        const level_thing t = thing_at(s.doc.lvl, pointer_x(in), pointer_y(in), s.view.center, s.view.zoom);
        if (t.kind == level_thing::none) return;
        const grid_cell c = thing_cell(s.doc.lvl, t);
        const screen_box b = cells_box(s, in, c, c);
        circle(target, (b.left + b.right) / 2, (b.top + b.bottom) / 2, 22, Cyellow);
        return;
    }
    const grid_cell from = thing_cell(s.doc.lvl, grabbed), to = mouse_cell(s, in);
    const screen_box a = cells_box(s, in, from, from), b = cells_box(s, in, to, to);
    line(target, (a.left + a.right) / 2, (a.top + a.bottom) / 2, (b.left + b.right) / 2, (b.top + b.bottom) / 2,
         Cyellow);
    outline(target, b, 0, Cyellow);
}

// A cross over what a click would remove; dragged over more than one
// cell, the region that goes.
void remove_preview(const editor_state& s, const editor_input& in, BITMAP* target) {
    const grid_cell at = mouse_cell(s, in);
    // As in release, a drag over more than one cell shows the region box, and a single cell shows
    // the thing that would go.
    if (s.tools.active == editor_action::tool_remove && (s.tools.anchor.x != at.x || s.tools.anchor.y != at.y)) {
        drag_box(s, in, target, editor_action::tool_remove, Cred);
        return;
    }
    const level_thing t = thing_at(s.doc.lvl, pointer_x(in), pointer_y(in), s.view.center, s.view.zoom);
    if (t.kind == level_thing::none) return;
    const grid_cell c = thing_cell(s.doc.lvl, t);
    const screen_box b = cells_box(s, in, c, c);
    line(target, b.left + 4, b.top + 4, b.right - 4, b.bottom - 4, Cred);
    line(target, b.left + 4, b.bottom - 4, b.right - 4, b.top + 4, Cred);
}

}  // namespace

void draw_tool_preview(const editor_state& s, const editor_input& in, BITMAP* target) {
    switch (held_tool(in)) {
        case editor_action::tool_rectangle:
            drag_box(s, in, target, editor_action::tool_rectangle,
                     s.tools.active == editor_action::tool_rectangle && s.tools.button == 2 ? Cred : Cyellow);
            break;
        case editor_action::tool_fill: fill_preview(s, in, target); break;
        case editor_action::tool_pick:
            outline(target, cells_box(s, in, mouse_cell(s, in), mouse_cell(s, in)), 0, Cteal);
            break;
        case editor_action::tool_copy:
            // Shift held: a cut, in red.
            drag_box(s, in, target, editor_action::tool_copy, held(in, editor_action::history_shift) ? Cred : Cteal);
            break;
        case editor_action::tool_paste: paste_preview(s, in, target); break;
        case editor_action::tool_move: move_preview(s, in, target); break;
        case editor_action::tool_remove: remove_preview(s, in, target); break;
        default: break;
    }
}

}  // namespace kzx7
