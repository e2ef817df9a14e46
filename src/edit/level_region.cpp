#include "edit/level_region.h"

#include <algorithm>

#include "edit/level_things.h"
#include "model/cell_geometry.h"

namespace kzx7 {

region_cleared clear_region(level& lvl, grid_cell a, grid_cell b, bool nav_points) {
    region_cleared r;
    const int left = std::max(std::min(a.x, b.x), 0), right = std::min(std::max(a.x, b.x), grid_size - 1);
    const int top = std::max(std::min(a.y, b.y), 0), bottom = std::min(std::max(a.y, b.y), grid_size - 1);
    if (left > right || top > bottom) return r;
    r.width = right - left + 1;
    r.height = bottom - top + 1;
    const auto inside = [&](double x, double y) {
        int cx = 0, cy = 0;
        return cell_of_point(x, y, cx, cy) && cx >= left && cx <= right && cy >= top && cy <= bottom;
    };
    for (int x = left; x <= right; x++)
        for (int y = top; y <= bottom; y++) lvl.grid[x][y] = {0, 0};
    // From the last slot down, so that the slots still to look at stay put.
    const int last = std::min(lvl.object_count, level_object_slots) - 1;
    for (int i = last; i >= 0; i--) {
        const object& o = lvl.objects[i];
        if (o.tex < 0 || !inside(o.pos.x, o.pos.y)) continue;
        if (i == last) r.last_object = true;
        remove_object(lvl, i);
        r.objects++;
    }
    if (!nav_points) return r;
    for (int i = std::min(lvl.nav_count, nav_block_size) - 1; i >= 0; i--) {
        const Nav_point& p = lvl.navs[i];
        if (p.type == -1 || !inside(p.pos.x, p.pos.y)) continue;
        remove_nav_point(lvl, i);
        r.points++;
    }
    return r;
}

}  // namespace kzx7
