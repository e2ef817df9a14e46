/*
 * Converts between track positions and values. truncate_to_int turns NaN into 0 and holds anything
 * past INT_MIN or INT_MAX at that limit before the cast, since converting an out-of-range double
 * to int is undefined.
 */
#include "gui/internal/gui_scaling.h"

#include <climits>
#include <cmath>

namespace kzx7 {

namespace {

int truncate_to_int(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

int scaled_offset(double num, double den, double span) {
    if (den == 0) return 0;
    return truncate_to_int(num / den * span);
}

int scaled_value(double num, double den, int lo, int hi) {
    int v = den == 0 ? lo : truncate_to_int(num / den * (double(hi) - double(lo)) + lo);
    if (v > hi) v = hi;
    if (v < lo) v = lo;
    return v;
}

}  // namespace kzx7
