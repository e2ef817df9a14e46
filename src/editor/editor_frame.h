// One frame of the editor: draw the level and the overlay into the back
// buffer, show it, then apply the keys and the mouse. Tests call it headless
// after setting key[], mouse_x, mouse_y and mouse_b.
#pragma once

#include "editor/editor_state.h"

struct BITMAP;

namespace kzx7 {

// Returns false when Esc was down at the end of the frame.
bool run_editor_frame(editor_state& s, BITMAP* back_buffer, BITMAP* screen_target);

// The help line and the title that every mode shows.
void draw_common_overlay(BITMAP* target);
// The circle of radius 20 around the mouse: the editor's only pointer.
void draw_cursor_circle(BITMAP* target);
// The arrow keys under scroll_latch: one cell per press.
void handle_scroll_keys(editor_state& s);
// Keys 1, 2, 3 (no latch; the last one down wins).
void handle_mode_keys(editor_state& s);
// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo, under history_latch; none
// acts while a mouse button is down.
void handle_history_keys(editor_state& s);

}  // namespace kzx7
