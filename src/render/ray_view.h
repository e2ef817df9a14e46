// The first-person view of a level: sky and ground, stars, a sun or moon or
// a tiled backdrop, 160 ray-cast wall slices and the sprites of the sprite
// list that no nearer wall hides. Reads the grid, the world settings and
// the star field; changes none of them and keeps nothing between calls.
#pragma once

#include "model/vector.h"
#include "model/world.h"
#include "render/sprite.h"

struct BITMAP;
struct picture_cache;

// Draws one frame into `target` (8-bit, screen_x x screen_y) as seen from
// `eye` (x, y in world units, z a height offset) looking along `angle`.
// `sprites` is a list of 50 records. Texture numbers that name no picture
// of the datafile behind `pictures` are skipped. Always true.
bool draw_map(BITMAP* target, grid_row* grid, vector eye, double angle, picture_cache& pictures, sprite* sprites);

// The angle of ray r (-80 .. 79) from the view direction: r / 160 * pi/4.
double get_scanang(int r);
// True when x lies within 0.05 of a whole number from below or above, as
// measured by its fractional part (so always true for negative x).
bool near_unit(double x);
// The texture column of a wall face hit at coordinate x: the fractional part
// of x + 0.5 times textsize, for x from -0.5 upward.
double textstart(double x);
