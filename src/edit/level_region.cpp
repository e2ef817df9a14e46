/*
 * Clears a rectangle clipped to the grid. Its cells become code 0, height 0. Live objects standing
 * in it are removed from the highest slot down through remove_object and, when asked, navigation
 * points the same way through remove_nav_point, which also renumbers the links.
 */
#include "edit/level_region.h"

#include <algorithm>

#include "edit/level_things.h"
#include "model/cell_geometry.h"

namespace kzx7 {

region_cleared clear_region(level& lvl, grid_cell a, grid_cell b, bool nav_points) {
    region_cleared r;
    const grid_box box = box_on_grid(a, b);
    if (box.empty()) return r;
    r.width = box.right - box.left + 1;
    r.height = box.bottom - box.top + 1;
    const auto inside = [&](double x, double y) {
        int cx = 0, cy = 0;
        return cell_of_point(x, y, cx, cy) && box.holds(cx, cy);
    };
    for (int x = box.left; x <= box.right; x++)
        for (int y = box.top; y <= box.bottom; y++) lvl.grid[x][y] = {0, 0};
    // From the last slot down, so that the slots still to look at stay put.
    const int last = std::min(lvl.object_count, level_object_slots) - 1;
    for (int i = last; i >= 0; i--) {
        const object& o = lvl.objects[i];
        if (o.tex < 0 || !inside(o.pos.x, o.pos.y)) continue;
        // last is fixed before the loop, so this is true only when the object in the last slot as
        // it was at the start is removed.
        if (i == last) r.last_object = true;
        remove_object(lvl, i);
        r.objects++;
    }
    if (!nav_points) return r;
    // Going from the highest index down means remove_nav_point's shifting never moves a point that
    // is still to be checked.
    for (int i = std::min(lvl.nav_count, nav_block_size) - 1; i >= 0; i--) {
        const Nav_point& p = lvl.navs[i];
        if (p.type == -1 || !inside(p.pos.x, p.pos.y)) continue;
        remove_nav_point(lvl, i);
        r.points++;
    }
    return r;
}

}  // namespace kzx7
