// One frame of the editor: draw the level and the overlay into the back
// buffer, show it, then apply the keys and the mouse as `in` reads them.
// Tests call it headless with a reader of their own or of Allegro's globals.
#pragma once

#include "editor/editor_input.h"
#include "editor/editor_state.h"

struct BITMAP;

namespace kzx7 {

// Returns false when Esc was down at the end of the frame.
bool run_editor_frame(editor_state& s, const editor_input& in, BITMAP* back_buffer, BITMAP* screen_target);

// The help line and the title that every mode shows.
void draw_common_overlay(BITMAP* target);
// The circle of radius 20 around the mouse: the editor's only pointer.
void draw_cursor_circle(BITMAP* target, int x, int y);
// The arrow keys under the scroll latch: one cell per press.
void handle_scroll_keys(editor_view& view, bool& latch, const editor_input& in);
// Keys 1, 2, 3 (no latch; the last one down wins).
void handle_mode_keys(editor_view& view, const editor_input& in);
// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, under the history latch;
// none acts while a mouse button is down.
void handle_history_keys(level_document& d, editor_selection& sel, bool& latch, const editor_input& in);

}  // namespace kzx7
