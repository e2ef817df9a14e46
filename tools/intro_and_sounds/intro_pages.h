// The five pages of the intro, each drawn into a 640 x 480 area of the
// stacked picture.
#pragma once

#include <allegro.h>

namespace intro_art {

constexpr int page_w = 640;
constexpr int page_h = 480;
constexpr int page_count = 5;

// Draws page `index` (0..4) into `page`, a 640 x 480 bitmap.
void draw_page(BITMAP* page, int index);

}  // namespace intro_art
