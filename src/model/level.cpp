#include "model/level.h"

level::level() {
    clear_navs(navs, nav_block_size);
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) grid[x][y] = {0, 0};
}
