// A combatant in the top-down view: a small blue ring in the middle of the
// square of its cell.
#include <allegro.h>

#include <cmath>

#include "model/swarden.h"
#include "model/top_view_scale.h"
#include "topview/internal/ring_pixels.h"
#include "topview/top_view_zoom.h"

namespace kzx7 {

void draw_combatant_2d(BITMAP* target, const swarden& w, vector view_center, int cell_pixels) {
    const double dx = (w.pos.x - view_center.x) * cell_pixels + cell_pixels / 2;
    const double dy = (w.pos.y - view_center.y) * cell_pixels + cell_pixels / 2;
    // Far off the screen nothing shows; the limit keeps the int conversion defined.
    if (!(std::fabs(dx) < 1.0e6) || !(std::fabs(dy) < 1.0e6)) return;
    const int cx = screen_x / 2 + static_cast<int>(dx);
    const int cy = screen_y / 2 + static_cast<int>(dy);
    draw_ring(target, cx, cy, top_ring_radius(cell_pixels), Cblue);
}

bool swarden::draw_2d(BITMAP* target, grid_row*, vector view_center, double) {
    draw_combatant_2d(target, *this, view_center, top_cell_pixels);
    return true;
}

}  // namespace kzx7
