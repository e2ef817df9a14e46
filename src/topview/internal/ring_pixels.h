// A circle outline with exactly the pixels of Allegro's circle(), stamped
// from the offsets of one circle of that radius drawn by Allegro once. A
// bitmap that is not 8-bit memory, a drawing mode other than solid, or a
// radius outside 0 .. 64 goes to circle() itself.
#pragma once

struct BITMAP;

namespace kzx7 {

void draw_ring(BITMAP* target, int x, int y, int radius, int colour);

}  // namespace kzx7
