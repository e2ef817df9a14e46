// The view from above at any of its zooms (top_zoom_pixels: 50, 25 and 9
// pixels per cell). The view centre's cell, its centre truncated to whole
// cells, keeps its corner at the screen centre, so cell [x][y] starts at
// (screen_x / 2 + cell_pixels (x - cx), screen_y / 2 + cell_pixels (y - cy)).
// At top_cell_pixels each routine draws exactly what the game's routine
// draws (draw_map_2d, object::draw_2d, swarden::draw_2d, draw_navs); at the
// other zooms the grid shows every cell that reaches the target, markers
// and rings shrink with the cell, and a label that does not fit inside its
// cell is left out.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/nav_point.h>
#include <kzx7/model/object.h>
#include <kzx7/model/swarden.h>
#include <kzx7/model/vector.h>
#include <kzx7/model/world.h>

struct BITMAP;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct picture_cache;

// The corner of cell [x][y] on the screen at `cell_pixels` a cell.
struct top_cell_corner {
    long long left, top;  // wide: a cell far off the screen stays representable
};
top_cell_corner top_cell_corner_at(int x, int y, vector view_center, int cell_pixels);

// The part of the target the grid is drawn on: at top_cell_pixels the
// 12 x 8 cells' window (600 x 400 in the middle of the screen), at any
// other zoom the target's clipping rectangle. Both corners included.
struct top_view_area {
    int left, top, right, bottom;
};
top_view_area top_view_area_of(const BITMAP* target, int cell_pixels);

// The radius of the rings of combatants and navigation points: 10 at 50
// pixels a cell, in proportion (rounded, at least 1) at the others.
int top_ring_radius(int cell_pixels);

bool draw_map_2d(BITMAP* target, grid_row* grid, vector view_center, double angle, picture_cache& pictures,
                 int cell_pixels);
// The object's picture over the square of its cell, as object::draw_2d.
void draw_object_2d(BITMAP* target, const object& o, vector view_center, picture_cache& pictures, int cell_pixels);
// The combatant's ring in the middle of its cell, as swarden::draw_2d.
void draw_combatant_2d(BITMAP* target, const swarden& w, vector view_center, int cell_pixels);
// Points 0 .. count - 1 of a block of `block_size` points, as draw_navs.
void draw_navs(BITMAP* target, const Nav_point* block, int count, vector view_center, int block_size, int cell_pixels);

}  // namespace kzx7
KZX7_PUBLIC_END
