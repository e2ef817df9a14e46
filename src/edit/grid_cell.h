// A cell of the level's grid, by column and row. It may lie off the grid:
// the operations that take one say what they do then.
#pragma once

namespace kzx7 {

struct grid_cell {
    int x, y;
};

}  // namespace kzx7
