/*
 * Builds an empty level and finds its first live Warp In, searching no further than object_count
 * or the 100 slots, whichever is smaller.
 */
#include "model/level.h"

namespace kzx7 {

int first_live_warp_in(const level& lvl) {
    for (int i = 0; i < lvl.object_count && i < level_object_slots; i++)
        if (lvl.objects[i].tex >= 0 && lvl.objects[i].kind == kind_warp_in) return i;
    return -1;
}

level::level() {
    clear_navs(navs, nav_block_size);
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) grid[x][y] = {0, 0};
}

}  // namespace kzx7
