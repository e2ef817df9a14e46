// An object in the top-down view: its picture stretched over the square
// of the cell it stands on.
#include <allegro.h>

#include <cmath>

#include "model/object.h"
#include "model/top_view_scale.h"
#include "pictures/picture_cache.h"
#include "topview/internal/cell_picture.h"
#include "topview/top_view_zoom.h"

namespace kzx7 {

namespace {

// Positions this far from the screen are never visible; keeping them out
// also keeps the conversion to int defined for any position a level holds.
bool within_drawable_range(double a) { return std::fabs(a) < 1.0e6; }

}  // namespace

void draw_object_2d(BITMAP* target, const object& o, vector view_center, picture_cache& pictures, int cell_pixels) {
    // A texture number that names no picture draws nothing.
    BITMAP* square = square_picture(pictures, o.tex);
    if (!square || cell_pixels <= 0) return;
    const double left_real = (o.pos.x - view_center.x) * cell_pixels + screen_x / 2.0;
    const double top_real = (o.pos.y - view_center.y) * cell_pixels + screen_y / 2.0;
    if (!within_drawable_range(left_real) || !within_drawable_range(top_real)) return;
    // The stretched corner comes from the square, so it can be no larger
    // than a texture.
    draw_cell_picture(target, square, pictures.marker_side, zoomed_marker_picture(pictures, o.tex, cell_pixels),
                      static_cast<int>(left_real), static_cast<int>(top_real), cell_pixels);
}

bool object::draw_2d(BITMAP* target, grid_row*, vector view_center, double, picture_cache& pictures) {
    draw_object_2d(target, *this, view_center, pictures, top_cell_pixels);
    return true;
}

bool object::draw_2d(BITMAP* target, grid_row* grid, vector view_center, double angle, DATAFILE* textures) {
    // Kept for this call only, so it can never outlive the datafile.
    picture_cache pictures(textures);
    return draw_2d(target, grid, view_center, angle, pictures);
}

}  // namespace kzx7
