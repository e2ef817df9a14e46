#include "topview/nav_view.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>

#include "model/text_output.h"
#include "model/world.h"
#include "topview/top_view_scale.h"

namespace {

// Beyond this distance from the screen nothing of a ring or label shows, and
// Allegro's own line clipping stays within int arithmetic.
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

// A link to a point far off the screen: cut the segment to the target's
// clip rectangle in reals first (Liang-Barsky), then draw what is left.
void far_line(BITMAP* target, nav_screen_point a, nav_screen_point b, int colour) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    const double xmin = target->cl, xmax = target->cr - 1, ymin = target->ct, ymax = target->cb - 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - xmin, xmax - a.x, a.y - ymin, ymax - a.y};
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0) {
            if (q[i] < 0) return;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return;
    }
    line(target, static_cast<int>(a.x + t0 * dx), static_cast<int>(a.y + t0 * dy),
         static_cast<int>(a.x + t1 * dx), static_cast<int>(a.y + t1 * dy), colour);
}

void link_line(BITMAP* target, nav_screen_point a, nav_screen_point b) {
    if (near_screen(a) && near_screen(b))
        line(target, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x),
             static_cast<int>(b.y), Cgreen);
    else
        far_line(target, a, b, Cgreen);
}

}  // namespace

nav_screen_point nav_screen_position(const Nav_point& p, const vector& view_center) {
    // The half screen is a real here and the half cell is added after truncation.
    return {std::trunc(screen_x / 2.0 + (p.pos.x - view_center.x) * top_cell_pixels) + top_cell_middle,
            std::trunc(screen_y / 2.0 + (p.pos.y - view_center.y) * top_cell_pixels) + top_cell_middle};
}

void draw_navs(BITMAP* target, const Nav_point* block, int count, vector view_center, int block_size) {
    count = std::min(count, block_size);
    for (int i = 0; i < count; i++) {
        const Nav_point& point = block[i];
        const nav_screen_point here = nav_screen_position(point, view_center);
        if (near_screen(here)) {
            const int sx = static_cast<int>(here.x), sy = static_cast<int>(here.y);
            const int colour = ring_colour(point.type);
            if (colour >= 0) circle(target, sx, sy, 10, colour);
            textf_at(target, sx + 1, sy + 1, Cred, "N:%d", i);
        }
        for (int k = 0; k < 4; k++) {
            const int to = point.next[k];
            // A link that names no point of the block is kept as data but not drawn.
            if (to < 0 || to >= block_size) continue;
            link_line(target, here, nav_screen_position(block[to], view_center));
        }
    }
}
