// A combatant in the top-down view: a small blue ring in the middle of the
// square of its cell.
#include <allegro.h>

#include <cmath>

#include "model/swarden.h"
#include "topview/internal/ring_pixels.h"
#include "model/top_view_scale.h"

namespace kzx7 {

bool swarden::draw_2d(BITMAP* target, grid_row*, vector view_center, double) {
    const double dx = (pos.x - view_center.x) * top_cell_pixels + top_cell_middle;
    const double dy = (pos.y - view_center.y) * top_cell_pixels + top_cell_middle;
    // Far off the screen nothing shows; the limit keeps the int conversion defined.
    if (!(std::fabs(dx) < 1.0e6) || !(std::fabs(dy) < 1.0e6)) return true;
    const int cx = screen_x / 2 + static_cast<int>(dx);
    const int cy = screen_y / 2 + static_cast<int>(dy);
    draw_ring(target, cx, cy, 10, Cblue);
    return true;
}

}  // namespace kzx7
