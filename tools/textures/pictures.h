// The drawers of the texture pictures. Each paints a 100 x 100 8-bit
// bitmap; object pictures leave colour 0 where they are see-through.
#pragma once

#include <allegro.h>

#include "paper_drawing.h"

using namespace kzx7;

namespace artwork {

// Wall pictures: one of the paper patterns, in a colour variant.
void draw_wall(BITMAP* bmp, int texture_number, noise& rnd);
const char* wall_pattern_name(int texture_number);

// Object, projectile, sky and victory pictures; false when the number is a wall.
bool draw_special(BITMAP* bmp, int texture_number, noise& rnd);
const char* special_name(int texture_number);

}  // namespace artwork
