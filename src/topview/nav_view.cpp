#include "topview/nav_view.h"

#include <allegro.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "model/top_view_scale.h"
#include "model/world.h"
#include "topview/internal/label_text.h"
#include "topview/internal/line_pixels.h"
#include "topview/internal/ring_pixels.h"
#include "topview/top_view_zoom.h"

namespace kzx7 {

namespace {

// Beyond this distance from the screen nothing of a ring or label shows.
constexpr double near_limit = 16000.0;

bool near_screen(const nav_screen_point& p) {
    return std::fabs(p.x) < near_limit && std::fabs(p.y) < near_limit;
}

int ring_colour(int type) {
    switch (type) {
        case 0: return Cred;
        case 1: return Cyellow;
        case 2: return Cblue;
        default: return -1;
    }
}

// A screen coordinate held within what an int can hold, then truncated.
int to_int_pixel(double v) {
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

// The pixels Allegro's line() draws between the two screen points, however
// far off the screen either lies. A point that is not a number has no place:
// its links are not drawn.
void link_line(BITMAP* target, nav_screen_point a, nav_screen_point b) {
    if (std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y)) return;
    draw_line_pixels(target, to_int_pixel(a.x), to_int_pixel(a.y), to_int_pixel(b.x), to_int_pixel(b.y), Cgreen);
}

}  // namespace

nav_screen_point nav_screen_position(const Nav_point& p, const vector& view_center) {
    return nav_screen_position(p, view_center, top_cell_pixels);
}

nav_screen_point nav_screen_position(const Nav_point& p, const vector& view_center, int cell_pixels) {
    // The half screen is a real here and the half cell is added after truncation.
    return {std::trunc(screen_x / 2.0 + (p.pos.x - view_center.x) * cell_pixels) + cell_pixels / 2,
            std::trunc(screen_y / 2.0 + (p.pos.y - view_center.y) * cell_pixels) + cell_pixels / 2};
}

void draw_navs(BITMAP* target, const Nav_point* block, int count, vector view_center, int block_size) {
    draw_navs(target, block, count, view_center, block_size, top_cell_pixels);
}

void draw_navs(BITMAP* target, const Nav_point* block, int count, vector view_center, int block_size, int cell_pixels) {
    count = std::min(count, block_size);
    const int radius = top_ring_radius(cell_pixels);
    for (int i = 0; i < count; i++) {
        const Nav_point& point = block[i];
        const nav_screen_point here = nav_screen_position(point, view_center, cell_pixels);
        if (near_screen(here)) {
            const int sx = static_cast<int>(here.x), sy = static_cast<int>(here.y);
            const int colour = ring_colour(point.type);
            if (colour >= 0) draw_ring(target, sx, sy, radius, colour);
            // At 50 pixels a cell every label shows, as the game draws them.
            if (cell_pixels == top_cell_pixels || number_label_fits("N:", i, cell_pixels))
                draw_number_label(target, "N:", i, sx + 1, sy + 1, Cred);
        }
        for (int k = 0; k < 4; k++) {
            const int to = point.next[k];
            // A link that names no point of the block is kept as data but not drawn.
            if (to < 0 || to >= block_size) continue;
            link_line(target, here, nav_screen_position(block[to], view_center, cell_pixels));
        }
    }
}

void draw_navs(BITMAP* target, const Nav_point* block, int count, vector view_center) {
    draw_navs(target, block, count, view_center, nav_block_size);
}

}  // namespace kzx7
