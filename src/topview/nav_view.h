// Navigation points seen from above: a ring per point coloured by its type,
// its index as a label, and a line for every link.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/nav_point.h>
#include <kzx7/model/vector.h>

struct BITMAP;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Draws points 0 .. count - 1 of `block`, a level's block of
// nav_block_size points, in the top-down view's scale and centring. Links
// are drawn only to points that lie inside the block; any other link value
// draws nothing.
void draw_navs(BITMAP* target, const Nav_point* block, int count, vector view_center);
// The same for a block of `block_size` points.
void draw_navs(BITMAP* target, const Nav_point* block, int count, vector view_center, int block_size);

// The screen point of a navigation point: the middle of its cell's square.
struct nav_screen_point {
    double x, y;  // before truncation, so that far-off points stay representable
};
nav_screen_point nav_screen_position(const Nav_point& p, const vector& view_center);
// The same at `cell_pixels` a cell (top_view_zoom.h).
nav_screen_point nav_screen_position(const Nav_point& p, const vector& view_center, int cell_pixels);

}  // namespace kzx7
KZX7_PUBLIC_END
