// Conversions from the view's real-valued geometry to pixel positions.
// Values stay within a window far larger than any screen, so that sums of
// them never overflow an int and Allegro's stretches get sane sizes; for any
// ordinary scene they are plain truncations toward zero.
#pragma once

#include <cmath>

namespace kzx7 {

namespace render_math {

constexpr long long pixel_limit = 1 << 20;

// trunc(v) toward zero, NaN as 0, held within +-2^40 so that sums of a few
// such values fit in 64 bits.
inline long long trunc_wide(double v) {
    if (std::isnan(v)) return 0;
    constexpr double bound = 1099511627776.0;  // 2^40
    if (v > bound) return static_cast<long long>(bound);
    if (v < -bound) return -static_cast<long long>(bound);
    return static_cast<long long>(v);
}

// A pixel coordinate held within +-pixel_limit.
inline int to_pixel(long long v) {
    if (v > pixel_limit) return static_cast<int>(pixel_limit);
    if (v < -pixel_limit) return static_cast<int>(-pixel_limit);
    return static_cast<int>(v);
}

}  // namespace render_math

}  // namespace kzx7
