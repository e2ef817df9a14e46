// Cutting pictures out of the skin bitmap: one 25 x 25 cell at a time, and
// the nine-piece frame that buttons, windows, text boxes and lists share.
#pragma once

#include <allegro.h>

namespace kzx7 {

// The skin's cell rows.
constexpr int GUI_ROW_CURSOR = 0;
constexpr int GUI_ROW_RAISED = 25;  // buttons and arrows at rest; state 1 adds 25
constexpr int GUI_ROW_WINDOW = 75;
constexpr int GUI_ROW_BOX = 100;    // text boxes and list boxes

// The skin row of a control whose picture follows its state.
inline int state_row(int state) { return GUI_ROW_RAISED + 25 * state; }

// Plain and masked copies of the skin cell at (sx, sy) to (dx, dy).
void skin_cell(BITMAP* target, BITMAP* skin, int sx, int sy, int dx, int dy);
void skin_cell_masked(BITMAP* target, BITMAP* skin, int sx, int sy, int dx, int dy);

// A w x h frame of whole cells from skin row `row`: interior, edges, then
// corners, so that the frame closes exactly at x + w and y + h.
void nine_piece_frame(BITMAP* target, BITMAP* skin, int row, int x, int y, int w, int h);

}  // namespace kzx7
