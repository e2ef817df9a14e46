/*
 * Turns a screen position into a grid cell: its offset from the screen centre, in cells, plus the
 * view centre.
 */
#include "editor/mouse_cell.h"

#include "model/world.h"
#include "model/top_view_scale.h"

namespace kzx7 {

grid_cell cell_under(int mx, int my, const vector& view_center) {
    return cell_under(mx, my, view_center, top_cell_pixels);
}

grid_cell cell_under(int mx, int my, const vector& view_center, int cell_pixels) {
    const double cell = cell_pixels;
    // For example, 40 px right of centre at 20 px a cell with centre x 3.5 gives 5.5, which is
    // column 5.
    double x = (mx - screen_x / 2) / cell + view_center.x;
    double y = (my - screen_y / 2) / cell + view_center.y;
    return {static_cast<int>(x), static_cast<int>(y)};
}

}  // namespace kzx7
