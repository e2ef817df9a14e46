// The keys and the wheel that change how the level is looked at: the zoom
// (- and =, Ctrl+wheel), scrolling with the wheel (Shift: sideways) and
// the middle button, the
// layout aids (L), and the kind list (K held), whose click chooses an
// object kind and its picture.
#pragma once

#include "editor/editor_input.h"
#include "editor/editor_view.h"
#include "editor/input_latches.h"
#include "editor/selection.h"

namespace kzx7 {

// The zoom `steps` away from `zoom` among top_zoom_pixels (positive: out,
// towards fewer pixels a cell), held at the first and the last.
int zoom_step(int zoom, int steps);

// - zooms out and = in, once a press, about the view centre.
void handle_zoom_keys(editor_view& view, bool& latch, const editor_input& in);
// Each notch of the wheel since it was last read: with Ctrl a zoom step
// that keeps the cell under the pointer within a cell of where it was (the
// centre moves by whole cells); with Shift a cell left or right; else a
// cell up or down.
void handle_wheel(editor_view& view, input_latches& latches, const editor_input& in);
// While the middle button is held the level follows the pointer: each
// whole cell the pointer moves from where the drag stood moves the view a
// cell the other way.
void handle_pan(editor_view& view, input_latches& latches, const editor_input& in);
// L turns the layout aids on or off, once a press.
void handle_layout_aids_key(editor_view& view, bool& latch, const editor_input& in);

// The kind under the frame pixel (x, y) of the kind list becomes the next
// object's kind, and its picture the texture when the datafile has it.
// False when (x, y) is on no kind.
bool choose_kind_at(editor_selection& sel, int texture_total, int x, int y);

}  // namespace kzx7
