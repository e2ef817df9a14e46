/*
 * Draws a ring with the same pixels Allegro's circle() sets, writing them straight into 8-bit
 * memory bitmaps. stencil() draws circle() once per radius onto a scratch 8-bit bitmap and keeps
 * the set pixels as offsets from the centre, in lists every later call shares. draw_ring adds the
 * centre to each offset, drops those outside the clipping rectangle and writes the byte. Radii
 * below 0 or above 64, other kinds of bitmap and other drawing modes go to circle() itself.
 */
#include "topview/internal/ring_pixels.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>  // _drawing_mode

#include <vector>

namespace kzx7 {

namespace {

constexpr int largest_radius = 64;

struct offset {
    int dx, dy;
};

// The pixels circle() sets around (0, 0), one list per radius, made when first asked for.
const std::vector<offset>& stencil(int radius) {
    static std::vector<offset> stencils[largest_radius + 1];
    static bool made[largest_radius + 1] = {};
    std::vector<offset>& points = stencils[radius];
    if (made[radius]) return points;
    made[radius] = true;
    const int side = 2 * radius + 1;
    if (BITMAP* b = create_bitmap_ex(8, side, side)) {
        clear_to_color(b, 0);
        circle(b, radius, radius, radius, 1);
        for (int y = 0; y < side; y++)
            for (int x = 0; x < side; x++)
                if (b->line[y][x]) points.push_back({x - radius, y - radius});
        destroy_bitmap(b);
    }
    return points;
}

}  // namespace

void draw_ring(BITMAP* target, int x, int y, int radius, int colour) {
    if (radius < 0 || radius > largest_radius || !is_memory_bitmap(target) || bitmap_color_depth(target) != 8 ||
        _drawing_mode != DRAW_MODE_SOLID) {
        circle(target, x, y, radius, colour);
        return;
    }
    // Allegro's right and bottom clip bounds are one past the last pixel, hence the < tests below;
    // long long keeps x + dx from overflowing for any int x.
    const long long left = target->clip ? target->cl : 0, right = target->clip ? target->cr : target->w;
    const long long top = target->clip ? target->ct : 0, bottom = target->clip ? target->cb : target->h;
    const unsigned char byte = static_cast<unsigned char>(colour);
    for (const offset& o : stencil(radius)) {
        const long long px = static_cast<long long>(x) + o.dx, py = static_cast<long long>(y) + o.dy;
        if (px >= left && px < right && py >= top && py < bottom) target->line[py][px] = byte;
    }
}

}  // namespace kzx7
