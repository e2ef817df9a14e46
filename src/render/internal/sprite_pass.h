// The last step of a first-person frame: every used sprite whose centre
// column lies in the view and is nearer than the wall seen in that column,
// drawn as a masked, stretched square in list order.
#pragma once

#include "render/sprite.h"

struct BITMAP;

namespace kzx7 {

struct picture_cache;

// `depth` holds the wall distance of each of the 160 columns (100.0 where no
// wall was met); the pictures come from `pictures`.
void draw_sprites(BITMAP* target, const sprite* list, double angle, const double* depth, picture_cache& pictures);

}  // namespace kzx7
