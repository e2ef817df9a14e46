// A structural check of a BMP picture held in memory, made before Allegro's
// BMP loader sees it: that loader trusts the header's width, height and
// compression and crashes on a damaged one (a file merely cut short it
// fills with junk instead). Accepted: Windows BMPs (40-byte header) of
// 8 bits per pixel, uncompressed, bottom-up, with their palette and every
// pixel row inside the file. Anything else is refused.
#pragma once

#include <cstddef>

#include "artwork/artwork_verdict.h"

namespace kzx7 {

// The largest width or height accepted.
constexpr int bmp_side_max = 32768;

artwork_verdict check_bmp(const unsigned char* bytes, std::size_t size);

}  // namespace kzx7
