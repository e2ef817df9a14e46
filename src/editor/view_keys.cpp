/*
 * Turns the zoom keys, the wheel, a middle-button drag and the layout-aids key into changes of an
 * editor_view, and maps a kind-list click to a selection. The key handlers act only while their
 * latch is set, then hand their keys to update_latch, so one press acts once. The wheel and the
 * pan keep their last readings in input_latches between frames, so each call applies only what
 * changed since the call before.
 */
#include "editor/view_keys.h"

#include <algorithm>
#include <cmath>

#include "editor/key_latch.h"
#include "model/world.h"
#include "topview/kind_list.h"

namespace kzx7 {

int zoom_step(int zoom, int steps) {
    // A negative index, meaning a zoom not in the table, counts as the first entry; the sum is
    // then clamped, so with top_zoom_count 4, index 2 plus 5 steps gives index 3.
    const int at = std::max(0, top_zoom_index(zoom));
    return top_zoom_pixels[std::clamp(at + steps, 0, top_zoom_count - 1)];
}

void handle_zoom_keys(editor_view& view, bool& latch, const editor_input& in) {
    // With both keys down in one press the zoom steps out and then back in, so it changes only
    // when the first step was held at an end.
    if (latch) {
        if (held(in, editor_action::zoom_out)) view.zoom = zoom_step(view.zoom, 1);
        if (held(in, editor_action::zoom_in)) view.zoom = zoom_step(view.zoom, -1);
    }
    update_latch(latch, in, {editor_action::zoom_out, editor_action::zoom_in});
}

namespace {

// A zoom step about the pointer: the world point under it before stays
// under it after, up to the centre's rounding to a whole cell.
void zoom_about_pointer(editor_view& view, int steps, const editor_input& in) {
    const int before = view.zoom, after = zoom_step(view.zoom, steps);
    if (after == before) return;
    // The pointer's offset from the screen centre in pixels: a cell spans `before` pixels now and
    // `after` pixels later, so the centre moves by the difference in cells. With px 100, before 16
    // and after 8 that is 6.25 - 12.5 = -6.25, rounded to -6 cells.
    const double px = pointer_x(in) - screen_x / 2, py = pointer_y(in) - screen_y / 2;
    view.center.x += std::round(px / before - px / after);
    view.center.y += std::round(py / before - py / after);
    view.zoom = after;
}

}  // namespace

void handle_wheel(editor_view& view, input_latches& latches, const editor_input& in) {
    const int position = *in.wheel;
    // The first reading only sets the baseline, so wheel movement from before the first call
    // scrolls nothing.
    const int notches = latches.wheel_read ? position - latches.wheel : 0;
    latches.wheel = position;
    latches.wheel_read = true;
    if (notches == 0) return;
    // Away from the user (up) is a positive notch: up, left, or in.
    if (held(in, editor_action::wheel_zoom))
        zoom_about_pointer(view, -notches, in);
    else if (held(in, editor_action::wheel_sideways))
        view.center.x -= notches;
    else
        view.center.y -= notches;
}

void handle_pan(editor_view& view, input_latches& latches, const editor_input& in) {
    // Letting the button go ends the drag, and the next press starts a new one from where the
    // pointer is then.
    if (!button_held(in, editor_action::pan)) {
        latches.panning = false;
        return;
    }
    const int x = pointer_x(in), y = pointer_y(in);
    // The first frame of a drag only records its anchor.
    if (!latches.panning) {
        latches.panning = true;
        latches.pan_x = x;
        latches.pan_y = y;
        return;
    }
    // Whole cells, toward zero: the part of a cell not yet passed waits.
    const int cells_x = (x - latches.pan_x) / view.zoom, cells_y = (y - latches.pan_y) / view.zoom;
    view.center.x -= cells_x;
    view.center.y -= cells_y;
    // The anchor moves by the cells taken, not to the pointer, so the remainder carries over: at
    // zoom 8 a 13-pixel move takes 1 cell and leaves 5 pixels waiting.
    latches.pan_x += cells_x * view.zoom;
    latches.pan_y += cells_y * view.zoom;
}

void handle_layout_aids_key(editor_view& view, bool& latch, const editor_input& in) {
    if (latch && held(in, editor_action::layout_aids)) view.layout_aids = !view.layout_aids;
    update_latch(latch, in, {editor_action::layout_aids});
}

bool choose_kind_at(editor_selection& sel, int texture_total, int x, int y) {
    const int kind = kind_list_kind_at(x, y);
    // A negative kind means no entry lies under that pixel.
    if (kind < 0) return false;
    sel.sel2 = kind;
    const int k = kind_picture_texture(kind);
    // The kind is chosen either way; the texture changes only when the picture index is within the
    // loaded textures.
    if (k >= 0 && k < texture_total) sel.cur_texture = k;
    return true;
}

}  // namespace kzx7
