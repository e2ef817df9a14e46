// A first-person view of a level, drawn by the game's own ray-cast view
// with the level's objects standing on the floor as sprites.
#pragma once

#include "model/level.h"
#include "model/vector.h"

struct BITMAP;

using namespace kzx7;

namespace kzx7 {
struct picture_cache;
}  // namespace kzx7

// How tall an object's sprite stands, in world units (a height-10 wall is 1).
constexpr double object_sprite_size = 0.5;

// A new 8-bit screen_x x screen_y bitmap, or nullptr when it cannot be
// made. Uses the level's settings for the sky, with `style` in place of its
// skyboxtype when `use_style` is set. The star field is filled from a fixed
// seed so that the same call gives the same picture.
BITMAP* draw_eye_picture(level& lvl, const level_settings& settings, picture_cache& pictures, vector eye,
                         double angle, bool use_style, int style);
