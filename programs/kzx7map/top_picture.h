// The whole 50 x 50 grid seen from above, drawn by the editor's own
// routines: walls with their labels, the first combatant's ring, every
// object and the navigation points with their links.
#pragma once

#include "model/level.h"
#include "model/top_view_scale.h"

struct BITMAP;

using namespace kzx7;

namespace kzx7 {
struct picture_cache;
}  // namespace kzx7

constexpr int top_picture_full_scale = top_cell_pixels;  // pixels per cell, as the editor draws
constexpr int top_picture_min_scale = 1;
constexpr int top_picture_max_scale = 100;

// A new 8-bit bitmap of (50 * cell_pixels) pixels square, or nullptr when
// it cannot be made. The caller destroys it.
BITMAP* draw_top_picture(level& lvl, picture_cache& pictures, int cell_pixels);
