// Map mode: painting and clearing wall cells, the texture and height
// selection keys (which act in every mode) and the texture preview box.
#pragma once

#include "editor/editor_input.h"
#include "editor/editor_state.h"
#include "editor/mouse_cell.h"

struct BITMAP;

namespace kzx7 {

// The select_latch group: Insert/Del (right shift: by 10), Home/End.
void handle_select_keys(editor_selection& sel, bool& latch, int texture_total, const editor_input& in);
// Left button: paint the cell; right button: clear it. Cells off the grid are ignored.
void map_paint(level& lvl, const editor_selection& sel, grid_cell c);
void map_clear(level& lvl, grid_cell c);
// The selected texture in a 101 x 101 box at the top-left corner.
void draw_texture_preview(const editor_state& s, BITMAP* target);
// "h:%d" with the selected height.
void draw_map_status(const editor_state& s, BITMAP* target);

}  // namespace kzx7
