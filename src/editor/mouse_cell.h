// The grid cell under a screen position, for a given view centre.
#pragma once

#include "edit/grid_cell.h"
#include "model/vector.h"

namespace kzx7 {

// (mouse - half screen) / top_cell_pixels + view centre, truncated toward zero: the band
// less than a cell wide left of column 0 (and above row 0) maps to 0.
grid_cell cell_under(int mouse_x, int mouse_y, const vector& view_center);
// The same at `cell_pixels` a cell (the view's zoom).
grid_cell cell_under(int mouse_x, int mouse_y, const vector& view_center, int cell_pixels);

}  // namespace kzx7
