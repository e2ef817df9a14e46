// An object in the top-down view: its picture stretched over the square
// of the cell it stands on.
#include <allegro.h>

#include <cmath>

#include "model/object.h"
#include "pictures/picture_cache.h"
#include "topview/internal/cell_picture.h"
#include "model/top_view_scale.h"

namespace kzx7 {

namespace {

// Positions this far from the screen are never visible; keeping them out
// also keeps the conversion to int defined for any position a level holds.
bool within_drawable_range(double a) { return std::fabs(a) < 1.0e6; }

}  // namespace

bool object::draw_2d(BITMAP* target, grid_row*, vector view_center, double, picture_cache& pictures) {
    // A texture number that names no picture draws nothing.
    BITMAP* square = square_picture(pictures, tex);
    if (!square) return true;
    const double left_real = (pos.x - view_center.x) * top_cell_pixels + screen_x / 2.0;
    const double top_real = (pos.y - view_center.y) * top_cell_pixels + screen_y / 2.0;
    if (!within_drawable_range(left_real) || !within_drawable_range(top_real)) return true;
    // The stretched corner comes from the square, so it can be no larger
    // than a texture.
    draw_cell_picture(target, square, pictures.marker_side, small_marker_picture(pictures, tex),
                      static_cast<int>(left_real), static_cast<int>(top_real));
    return true;
}

bool object::draw_2d(BITMAP* target, grid_row* grid, vector view_center, double angle, DATAFILE* textures) {
    // Kept for this call only, so it can never outlive the datafile.
    picture_cache pictures(textures);
    return draw_2d(target, grid, view_center, angle, pictures);
}

}  // namespace kzx7
