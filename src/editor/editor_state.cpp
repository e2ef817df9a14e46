#include "editor/editor_state.h"

#include "model/cell_code.h"

namespace kzx7 {

void set_preset_cells(level& lvl) {
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) lvl.grid[x][y] = {0, 0};
    lvl.grid[28][25] = {texture_code(0), 10};
    lvl.grid[28][26] = {texture_code(0), 10};
    lvl.grid[28][28] = {texture_code(1), 30};
    lvl.grid[28][29] = {texture_code(1), 30};
}

}  // namespace kzx7
