// A cell of the level's grid, by column and row. It may lie off the grid:
// the operations that take one say what they do then.
#pragma once

#include <algorithm>

#include "model/world.h"

namespace kzx7 {

struct grid_cell {
    int x, y;
};

// The cells between two corners, in any order, cut to the grid.
struct grid_box {
    int left, top, right, bottom;
    bool empty() const { return left > right || top > bottom; }
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

inline grid_box box_on_grid(grid_cell a, grid_cell b) {
    return {std::max(std::min(a.x, b.x), 0), std::max(std::min(a.y, b.y), 0),
            std::min(std::max(a.x, b.x), grid_size - 1), std::min(std::max(a.y, b.y), grid_size - 1)};
}

}  // namespace kzx7
