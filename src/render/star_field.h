// The star field of the first-person sky: 50 stars, each star's x its
// azimuth in radians and y its screen row in pixels (z is not used). All
// zero until the program fills it.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/vector.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int star_count = 50;
extern vector starz[star_count];

// Gives every star a random azimuth over the whole turn, [0, 2 pi), and a
// random row in the upper half of the screen, [0, screen_y / 2), from the
// C random generator (std::rand). Programs seed the generator and call this
// once at start-up.
void fill_star_field();

}  // namespace kzx7
KZX7_PUBLIC_END
