// Copy and paste: a rectangle of cells with the objects standing in them.
#pragma once

#include <vector>

#include "edit/grid_cell.h"
#include "model/level.h"

namespace kzx7 {

struct level_clip {
    int width = 0, height = 0;   // in cells; 0: nothing copied
    std::vector<mappart> cells;  // column by column: [x * height + y]
    // The objects as they stood, their positions (and the ends of Warp
    // Points whose end lay in the rectangle) counted from its top-left cell.
    std::vector<object> objects;
    std::vector<bool> end_inside;  // per object: its Warp end travels with it
};

// The rectangle between corners a and b, cut to the grid, and the live
// objects whose cell lies in it. Empty when the rectangle misses the grid.
level_clip copy_clip(const level& lvl, grid_cell a, grid_cell b);

struct paste_result {
    int objects_placed = 0;
    int objects_left_out = 0;  // off the grid, or no free slot
};

// The clip with its top-left cell on `at`: cells off the grid are not
// written; objects go to the free slots after the last one, except those
// whose cell (or travelling Warp end) would be off the grid and those
// beyond the object limit.
paste_result paste_clip(level& lvl, const level_clip& clip, grid_cell at);

}  // namespace kzx7
