#include "topview/internal/cell_picture.h"

#include <allegro.h>

#include <cstring>

#include "pictures/picture_cache.h"
#include "model/top_view_scale.h"

namespace kzx7 {

void draw_cell_picture(BITMAP* target, BITMAP* square, int side, BITMAP* small, int left, int top) {
    draw_cell_picture(target, square, side, small, left, top, top_cell_pixels);
}

void draw_cell_picture(BITMAP* target, BITMAP* square, int side, BITMAP* small, int left, int top, int cell) {
    // Compared in 64 bits: a square far off the target must not wrap round.
    const long long l = left, t = top;
    const bool inside = target->clip ? l >= target->cl && t >= target->ct && l + cell <= target->cr && t + cell <= target->cb
                                     : l >= 0 && t >= 0 && l + cell <= target->w && t + cell <= target->h;
    if (inside && small && is_memory_bitmap(target) && bitmap_color_depth(target) == 8) {
        // What blit does between two 8-bit memory bitmaps, row by row.
        for (int row = 0; row < cell; row++) copy_cell_row(target->line[top + row] + left, small->line[row], cell);
    } else if (inside && small) {
        blit(small, target, 0, 0, left, top, cell, cell);
    } else {
        stretch_blit(square, target, 0, 0, side, side, left, top, cell, cell);
    }
}

}  // namespace kzx7
