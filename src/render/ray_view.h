// The first-person view of a level: sky and ground, stars, a sun or moon or
// a tiled backdrop, 160 ray-cast wall slices and the sprites of the sprite
// list that no nearer wall hides. Reads the grid, the world settings and
// the star field; changes none of them and keeps nothing between calls.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/vector.h>
#include <kzx7/model/world.h>
#include <kzx7/render/sprite.h>

struct BITMAP;
struct DATAFILE;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct picture_cache;

// Draws one frame into `target` (8-bit, screen_x x screen_y) as seen from
// `eye` (x, y in world units, z a height offset) looking along `angle`.
// `sprites` is a list of 50 records. The pictures come from `datafile`
// (texture k is item 13 + k) and are unpacked for this call only; texture
// numbers that name no picture of it are skipped. Always true.
bool draw_map(BITMAP* target, grid_row* grid, vector eye, double angle, DATAFILE* datafile, sprite* sprites);
// The same frame, with the pictures from `pictures`, which keeps them
// unpacked from one frame to the next: the call for drawing many frames.
bool draw_map(BITMAP* target, grid_row* grid, vector eye, double angle, picture_cache& pictures, sprite* sprites);

// The angle of ray r (-80 .. 79) from the view direction: r / 160 * pi/4.
double get_scanang(int r);
// True when x lies within 0.05 of a whole number from below or above, as
// measured by its fractional part (so always true for negative x).
bool near_unit(double x);
// The texture column of a wall face hit at coordinate x: the fractional part
// of x + 0.5 times textsize, for x from -0.5 upward.
double textstart(double x);

}  // namespace kzx7
KZX7_PUBLIC_END
