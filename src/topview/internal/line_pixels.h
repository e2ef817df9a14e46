// A straight line with exactly the pixels of Allegro's line(): the
// Bresenham walk from (x1, y1) to (x2, y2), one pixel per step along the
// longer axis (x when both are equal), the other axis stepping when the
// error term reaches zero. Unlike line(), only the steps that land inside
// the clipping rectangle are visited, and the arithmetic is wide enough for
// any two int end points, so a line to a point millions of pixels away
// costs no more than one across the screen.
#pragma once

struct BITMAP;

namespace kzx7 {

void draw_line_pixels(BITMAP* target, int x1, int y1, int x2, int y2, int colour);

}  // namespace kzx7
