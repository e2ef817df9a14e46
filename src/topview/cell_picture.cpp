#include "topview/cell_picture.h"

#include <allegro.h>

#include "pictures/picture_cache.h"

void draw_cell_picture(BITMAP* target, BITMAP* square, int side, BITMAP* small, int left, int top) {
    constexpr int cell = top_view_cell_side;
    // Compared in 64 bits: a square far off the target must not wrap round.
    const long long l = left, t = top;
    const bool inside = !target->clip || (l >= target->cl && t >= target->ct && l + cell <= target->cr &&
                                          t + cell <= target->cb);
    if (inside && small)
        blit(small, target, 0, 0, left, top, cell, cell);
    else
        stretch_blit(square, target, 0, 0, side, side, left, top, cell, cell);
}
