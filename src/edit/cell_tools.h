// Cell tools of the editor: a rectangle of cells, a fill of the cells alike
// to one, and picking a cell's texture and height. Each changes only cells
// on the grid.
#pragma once

#include <vector>

#include "edit/grid_cell.h"
#include "model/level.h"

namespace kzx7 {

// Every cell of the rectangle between corners a and b (in any order) that
// lies on the grid takes `value`.
void set_rectangle(level& lvl, grid_cell a, grid_cell b, mappart value);

// The cells alike to `start` (the same code and height) joined to it by
// sides, `start` first; none when it is off the grid.
std::vector<grid_cell> alike_region(const level& lvl, grid_cell start);
// The cells alike to `start` (the same code and height) joined to it by
// sides take `value`; the grid bounds the region. Returns how many cells
// changed: 0 for a cell off the grid or a region that already holds `value`.
int fill_alike(level& lvl, grid_cell start, mappart value);

// The texture a wall cell shows: -1 for open floor and for a palette colour.
int picked_texture(const mappart& cell);

}  // namespace kzx7
