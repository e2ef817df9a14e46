// An object in the top-down view: its picture stretched over the square
// of the cell it stands on.
#include <allegro.h>

#include <algorithm>
#include <cmath>

#include "model/datafile_items.h"
#include "model/object.h"
#include "topview/top_view_scale.h"

namespace {

// Positions this far from the screen are never visible; keeping them out
// also keeps the conversion to int defined for any position a level holds.
bool within_drawable_range(double a) { return std::fabs(a) < 1.0e6; }

}  // namespace

bool object::draw_2d(BITMAP* target, grid_row*, vector view_center, double, DATAFILE* textures) {
    // A texture number that names no picture draws nothing.
    RLE_SPRITE* picture = texture_picture(textures, tex);
    if (!picture) return true;
    const double left_real = (pos.x - view_center.x) * top_cell_pixels + screen_x / 2.0;
    const double top_real = (pos.y - view_center.y) * top_cell_pixels + screen_y / 2.0;
    if (!within_drawable_range(left_real) || !within_drawable_range(top_real)) return true;

    BITMAP* scratch = create_bitmap_ex(8, textsize, textsize);
    if (!scratch) return true;
    clear_to_color(scratch, 0);
    draw_rle_sprite(scratch, picture, 0, 0);
    const int left = static_cast<int>(left_real);
    const int top = static_cast<int>(top_real);
    // The stretched square comes from the scratch bitmap, so it can be no
    // larger than a texture.
    const int square = std::min(spritesize, textsize);
    stretch_blit(scratch, target, 0, 0, square, square, left, top, top_cell_pixels, top_cell_pixels);
    destroy_bitmap(scratch);
    return true;
}
