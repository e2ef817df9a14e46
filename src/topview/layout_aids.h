// Aids for laying a level out, drawn with the view from above at any zoom
// (top_view_zoom.h) while the designer asks for them; without them the
// view is the game's. Before the grid: the part of the view outside the
// 50 x 50 grid filled apart from open floor, and a line along the edges
// of every open cell inside it. After the navigation points: each object's kind named on
// its cell, a line from each Warp Point to its end cell with that cell
// framed, and an arrow head at the far end of every navigation link.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/level.h>
#include <kzx7/model/vector.h>
#include <kzx7/model/world.h>

struct BITMAP;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int outside_grid_colour = 34;  // a dim violet: not the floor's black
constexpr int grid_line_colour = 166;    // a dark grey
constexpr int kind_name_colour = Cwhite;
constexpr int kind_name_backing = Cblack;
constexpr int warp_line_colour = Cteal;

// The outside and the grid lines, within the view's area (top_view_area_of).
// Lines are drawn only on open cells of `grid`: a wall's picture covers its square.
void draw_layout_ground(BITMAP* target, grid_row* grid, vector view_center, int cell_pixels);
// The kind names, the warp lines and the link arrows of `lvl`'s live
// objects (every slot whose tex is 0 or more, as the editor draws them)
// and its navigation points 0 .. nav_count - 1.
void draw_layout_marks(BITMAP* target, const level& lvl, vector view_center, int cell_pixels);

// The lines of text that name `kind` on a cell `cell_pixels` wide: the
// longest of its forms whose lines all fit inside the cell (two lines of
// its name, a two-letter code, its number), or none when nothing fits.
// `out` gets up to two lines; the count is returned.
int kind_label_lines(int kind, int cell_pixels, const char* out[2], char number[16]);

}  // namespace kzx7
KZX7_PUBLIC_END
