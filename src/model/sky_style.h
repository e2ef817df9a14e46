// The sky styles a level's skyboxtype chooses: what the renderer draws
// behind the walls and how it colours the columns around each wall slice.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

enum sky_style {
    sky_and_ground = 0,
    sky_and_ground_too = 1,  // drawn as style 0
    sky_stars_above = 2,
    sky_painted_columns = 3,
    sky_stars_at_horizon = 4,
    sky_backdrop_tiles = 5,
};
constexpr int sky_style_count = 6;

// Styles up to 2 fill the sky and ground colours over the whole screen
// (and show the sun high); later ones paint them per wall column, above
// and below each slice, and draw wall pictures with see-through colour 0.
constexpr bool sky_fills_screen(int style) { return style <= sky_stars_above; }
constexpr bool sky_has_stars(int style) { return style == sky_stars_above || style == sky_stars_at_horizon; }
constexpr bool sky_has_sun(int style) { return style <= sky_stars_at_horizon; }

}  // namespace kzx7
KZX7_PUBLIC_END
