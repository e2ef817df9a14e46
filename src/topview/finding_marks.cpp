#include "topview/finding_marks.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>

#include "model/cell_geometry.h"

namespace kzx7 {

namespace {

bool cell_on_target(const BITMAP* target, const grid_placement& at, int x, int y) {
    const int left = at.left + x * at.cell_pixels, top = at.top + y * at.cell_pixels;
    return left < target->w && top < target->h && left + at.cell_pixels > 0 && top + at.cell_pixels > 0;
}

void hatch_cell(BITMAP* target, const grid_placement& at, int x, int y) {
    // Lines of slope -1 across the whole grid, so that neighbouring cells
    // join up: two pixels wide, every eight at the editor's 50 (at least
    // every fourth pixel at small scales).
    const int n = at.cell_pixels;
    const int period = std::max(4, n / 6);
    const int width = std::max(1, period / 4);
    for (int gy = y * n; gy < (y + 1) * n; gy++)
        for (int gx = x * n; gx < (x + 1) * n; gx++) {
            const int px = at.left + gx, py = at.top + gy;
            if ((gx + gy) % period < width && getpixel(target, px, py) == 0)
                putpixel(target, px, py, unreached_hatch_colour);
        }
}

void ring(BITMAP* target, const grid_placement& at, int x, int y, int colour) {
    const int n = at.cell_pixels;
    const int left = at.left + x * n, top = at.top + y * n;
    const double outer = n * 0.45;                         // 22.5 at 50: inside the cell's square
    const double inner = outer - std::max(1.5, n / 16.0);  // a band 3 pixels wide at 50
    if (inner < 2) {                                       // too small for a ring: the cell's whole square
        rectfill(target, left, top, left + n - 1, top + n - 1, colour);
        return;
    }
    // A one-pixel black line on either side keeps the band readable over
    // any texture; inside and outside, the picture stays.
    const double centre = n / 2.0;
    for (int py = 0; py < n; py++)
        for (int px = 0; px < n; px++) {
            const double dx = px + 0.5 - centre, dy = py + 0.5 - centre;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d >= inner && d < outer)
                putpixel(target, left + px, top + py, colour);
            else if ((d >= inner - 1 && d < inner) || (d >= outer && d < outer + 1))
                putpixel(target, left + px, top + py, Cblack);
        }
}

}  // namespace

void draw_finding_marks(BITMAP* target, const grid_placement& at, const level& lvl,
                        const std::vector<finding_mark>& marks, const bool (*reached)[grid_size]) {
    if (reached)
        for (int x = 0; x < grid_size; x++)
            for (int y = 0; y < grid_size; y++)
                if (!is_wall(lvl.grid[x][y]) && !reached[x][y] && cell_on_target(target, at, x, y))
                    hatch_cell(target, at, x, y);
    for (bool errors : {false, true})
        for (const finding_mark& m : marks)
            if (m.error == errors && cell_on_target(target, at, m.cell_x, m.cell_y))
                ring(target, at, m.cell_x, m.cell_y, errors ? error_ring_colour : warning_ring_colour);
}

}  // namespace kzx7
