#include "editor/mouse_cell.h"

#include "model/world.h"

grid_cell cell_under(int mx, int my, const vector& view_center) {
    double x = (mx - screen_x / 2) / 50.0 + view_center.x;
    double y = (my - screen_y / 2) / 50.0 + view_center.y;
    return {static_cast<int>(x), static_cast<int>(y)};
}
