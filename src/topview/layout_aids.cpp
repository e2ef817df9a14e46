#include "topview/layout_aids.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "model/cell_geometry.h"
#include "model/object.h"
#include "screen/text_output.h"
#include "topview/internal/label_text.h"
#include "topview/internal/line_pixels.h"
#include "topview/nav_view.h"
#include "topview/top_view_zoom.h"

namespace kzx7 {

namespace {

// How each named kind is written on a cell: its name in at most two lines
// of six characters (a 50-pixel cell holds six of the 8-pixel font), and a
// code of two.
struct kind_forms {
    const char* lines[2];
    const char* code;
};
const kind_forms named_forms[] = {
    {{"None", nullptr}, "No"},  {{"Warp", "In"}, "WI"},    {{"Shoot-", "er"}, "Sh"},  {{"Check-", "point"}, "CP"},
    {{"Finish", "line"}, "FL"}, {{"Hill", "spot"}, "HS"},  {{"Ball", nullptr}, "Ba"}, {{"Red", "Flag"}, "RF"},
    {{"Blue", "Flag"}, "BF"},   {{"Warp", "Point"}, "WP"},
};
static_assert(sizeof named_forms / sizeof named_forms[0] == kind_warp_point + 1, "every kind has its forms");

bool lines_fit(const char* const lines[2], int count, int cell) {
    if (count * text_height(font) > cell) return false;
    for (int i = 0; i < count; i++)
        if (!label_fits(lines[i], cell)) return false;
    return true;
}

// Positions this far off are never on the screen; keeping them out keeps
// every conversion to int defined.
bool drawable(double v) { return std::fabs(v) < 1.0e6; }

struct screen_point {
    double x, y;
};

// The middle of the square of the whole-number point (x, y).
screen_point cell_middle(double x, double y, vector view_center, int cell) {
    return {std::trunc((x - view_center.x) * cell + screen_x / 2.0) + cell / 2,
            std::trunc((y - view_center.y) * cell + screen_y / 2.0) + cell / 2};
}

void line_between(BITMAP* target, screen_point a, screen_point b, int colour) {
    if (!drawable(a.x) || !drawable(a.y) || !drawable(b.x) || !drawable(b.y)) return;
    draw_line_pixels(target, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y),
                     colour);
}

void draw_kind_name(BITMAP* target, const object& o, vector view_center, int cell) {
    const char* lines[2];
    char number[16];
    const int count = kind_label_lines(o.kind, cell, lines, number);
    const double left = std::trunc((o.pos.x - view_center.x) * cell + screen_x / 2.0);
    const double top = std::trunc((o.pos.y - view_center.y) * cell + screen_y / 2.0);
    if (count == 0 || !drawable(left) || !drawable(top)) return;
    // The lines stand on the cell's bottom edge, each on a black band.
    const int h = text_height(font);
    for (int i = 0; i < count; i++) {
        const int x = static_cast<int>(left), y = static_cast<int>(top) + cell - h * (count - i);
        rectfill(target, x, y, x + text_length(font, lines[i]) - 1, y + h - 1, kind_name_backing);
        draw_label(target, lines[i], x, y, kind_name_colour);
    }
}

void draw_warp(BITMAP* target, const object& o, vector view_center, int cell) {
    // The end cell is stored as x in param and y in amount.
    const screen_point from = cell_middle(o.pos.x, o.pos.y, view_center, cell);
    const screen_point to = cell_middle(o.param, o.amount, view_center, cell);
    line_between(target, from, to, warp_line_colour);
    if (!drawable(to.x) || !drawable(to.y)) return;
    const int left = static_cast<int>(to.x) - cell / 2, top = static_cast<int>(to.y) - cell / 2;
    rect(target, left, top, left + cell - 1, top + cell - 1, warp_line_colour);
    if (cell >= 25) rect(target, left + 1, top + 1, left + cell - 2, top + cell - 2, warp_line_colour);
}

// Two barbs at the far end of a link, their tip on the ring of the point
// the link leads to.
void draw_link_arrow(BITMAP* target, nav_screen_point from, nav_screen_point to, int cell) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const int ring = top_ring_radius(cell);
    if (!(length > 2.0 * ring) || !drawable(to.x) || !drawable(to.y)) return;
    const double ux = dx / length, uy = dy / length;
    const screen_point tip{to.x - ux * ring, to.y - uy * ring};
    const double barb = std::max(3, cell / 6);
    for (const double turn : {0.5, -0.5}) {
        const double c = std::cos(turn), s = std::sin(turn);
        const screen_point end{tip.x - barb * (ux * c - uy * s), tip.y - barb * (ux * s + uy * c)};
        line_between(target, tip, end, Cgreen);
    }
}

}  // namespace

int kind_label_lines(int kind, int cell, const char* out[2], char number[16]) {
    std::snprintf(number, 16, "%d", kind);
    if (kind >= 0 && kind <= kind_warp_point) {
        const kind_forms& f = named_forms[kind];
        const int count = f.lines[1] ? 2 : 1;
        if (lines_fit(f.lines, count, cell)) {
            out[0] = f.lines[0];
            out[1] = f.lines[1];
            return count;
        }
        out[0] = f.code;
        if (lines_fit(out, 1, cell)) return 1;
    } else {
        // A kind with no name is written by its number.
        const char* lines[2] = {"Kind", number};
        if (lines_fit(lines, 2, cell)) {
            out[0] = lines[0];
            out[1] = lines[1];
            return 2;
        }
    }
    out[0] = number;
    return lines_fit(out, 1, cell) ? 1 : 0;
}

void draw_layout_ground(BITMAP* target, grid_row* grid, vector view_center, int cell) {
    if (cell <= 0) return;
    const top_view_area a = top_view_area_of(target, cell);
    const top_cell_corner first = top_cell_corner_at(0, 0, view_center, cell);
    const top_cell_corner past = top_cell_corner_at(grid_size, grid_size, view_center, cell);
    // The grid's rectangle, held within the area (or empty beside it).
    const long long gl = std::max<long long>(first.left, a.left), gt = std::max<long long>(first.top, a.top);
    const long long gr = std::min<long long>(past.left - 1, a.right), gb = std::min<long long>(past.top - 1, a.bottom);
    if (gl > gr || gt > gb) {
        rectfill(target, a.left, a.top, a.right, a.bottom, outside_grid_colour);
        return;
    }
    const int l = static_cast<int>(gl), t = static_cast<int>(gt), r = static_cast<int>(gr), b = static_cast<int>(gb);
    if (a.top < t) rectfill(target, a.left, a.top, a.right, t - 1, outside_grid_colour);
    if (b < a.bottom) rectfill(target, a.left, b + 1, a.right, a.bottom, outside_grid_colour);
    if (a.left < l) rectfill(target, a.left, t, l - 1, b, outside_grid_colour);
    if (r < a.right) rectfill(target, r + 1, t, a.right, b, outside_grid_colour);
    // A line along the first pixels of every open cell, and along the far
    // edges of the last column and row: walls would cover them anyway.
    const bool direct = is_memory_bitmap(target) && bitmap_color_depth(target) == 8;
    auto column = [&](long long x, long long y0, long long y1) {
        if (x < l || x > r) return;
        const int from = static_cast<int>(std::max<long long>(y0, t)),
                  to = static_cast<int>(std::min<long long>(y1, b));
        if (!direct) {
            if (from <= to) vline(target, static_cast<int>(x), from, to, grid_line_colour);
            return;
        }
        // Straight into the memory: vline() and hline() pay a bank switch a call.
        for (int y = from; y <= to; y++) target->line[y][x] = grid_line_colour;
    };
    auto row = [&](long long y, long long x0, long long x1) {
        if (y < t || y > b) return;
        const long long from = std::max<long long>(x0, l), to = std::min<long long>(x1, r);
        if (from > to) return;
        if (direct)
            std::memset(target->line[y] + from, grid_line_colour, static_cast<std::size_t>(to - from + 1));
        else
            hline(target, static_cast<int>(from), static_cast<int>(y), static_cast<int>(to), grid_line_colour);
    };
    for (int x = 0; x < grid_size; x++) {
        const long long left = first.left + static_cast<long long>(cell) * x;
        if (left + cell <= l || left > r) continue;
        for (int y = 0; y < grid_size; y++) {
            const long long top = first.top + static_cast<long long>(cell) * y;
            if (top + cell <= t || top > b || is_wall(grid[x][y])) continue;
            column(left, top, top + cell - 1);
            row(top, left, left + cell - 1);
            if (x == grid_size - 1) column(left + cell - 1, top, top + cell - 1);
            if (y == grid_size - 1) row(top + cell - 1, left, left + cell - 1);
        }
    }
}

void draw_layout_marks(BITMAP* target, const level& lvl, vector view_center, int cell) {
    if (cell <= 0) return;
    for (const object& o : lvl.objects)
        if (o.tex >= 0 && o.kind == kind_warp_point) draw_warp(target, o, view_center, cell);
    const int count = std::min(lvl.nav_count, nav_block_size);
    for (int i = 0; i < count; i++) {
        const nav_screen_point here = nav_screen_position(lvl.navs[i], view_center, cell);
        for (const int to : lvl.navs[i].next)
            if (to >= 0 && to < nav_block_size)
                draw_link_arrow(target, here, nav_screen_position(lvl.navs[to], view_center, cell), cell);
    }
    for (const object& o : lvl.objects)
        if (o.tex >= 0) draw_kind_name(target, o, view_center, cell);
}

}  // namespace kzx7
