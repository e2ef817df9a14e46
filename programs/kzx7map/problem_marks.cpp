#include "problem_marks.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>

#include "model/cell_geometry.h"

namespace {

void hatch_cell(BITMAP* picture, int cell_pixels, int x, int y) {
    // Lines of slope -1 across the whole picture, so that neighbouring cells
    // join up: two pixels wide, every eight at the editor's 50 (at least
    // every fourth pixel at small scales).
    const int period = std::max(4, cell_pixels / 6);
    const int width = std::max(1, period / 4);
    for (int py = y * cell_pixels; py < (y + 1) * cell_pixels; py++)
        for (int px = x * cell_pixels; px < (x + 1) * cell_pixels; px++)
            if ((px + py) % period < width && getpixel(picture, px, py) == 0)
                putpixel(picture, px, py, unreached_hatch_colour);
}

void ring(BITMAP* picture, int cell_pixels, int x, int y, int colour) {
    const int left = x * cell_pixels, top = y * cell_pixels;
    const double outer = cell_pixels * 0.45;                     // 22.5 at 50: inside the cell's square
    const double inner = outer - std::max(1.5, cell_pixels / 16.0);  // a band 3 pixels wide at 50
    if (inner < 2) {  // too small for a ring: the cell's whole square
        rectfill(picture, left, top, left + cell_pixels - 1, top + cell_pixels - 1, colour);
        return;
    }
    // A one-pixel black line on either side keeps the band readable over
    // any texture; inside and outside, the picture stays.
    const double centre = cell_pixels / 2.0;
    for (int py = 0; py < cell_pixels; py++)
        for (int px = 0; px < cell_pixels; px++) {
            const double dx = px + 0.5 - centre, dy = py + 0.5 - centre;
            const double d = std::sqrt(dx * dx + dy * dy);
            if (d >= inner && d < outer)
                putpixel(picture, left + px, top + py, colour);
            else if ((d >= inner - 1 && d < inner) || (d >= outer && d < outer + 1))
                putpixel(picture, left + px, top + py, Cblack);
        }
}

}  // namespace

void mark_problems(BITMAP* picture, int cell_pixels, const level& lvl, const std::vector<level_problem>& problems,
                   const reach_map& reach) {
    if (reach.walked)
        for (int x = 0; x < grid_size; x++)
            for (int y = 0; y < grid_size; y++)
                if (!is_wall(lvl.grid[x][y]) && !reach.reached[x][y]) hatch_cell(picture, cell_pixels, x, y);
    for (bool errors : {false, true})
        for (const level_problem& p : problems)
            if (p.error == errors && p.has_cell())
                ring(picture, cell_pixels, p.cell_x, p.cell_y, errors ? error_ring_colour : warning_ring_colour);
}
