// Turning a position along a track into a value and back, in floating
// point and truncated toward zero. An empty range or an empty track counts
// as the start, never as a division by zero, and results that would not fit
// an int are held at its limits.
#pragma once

namespace kzx7 {

// trunc(num / den * span); 0 when den is 0.
int scaled_offset(double num, double den, double span);

// trunc(num / den * (hi - lo) + lo), clamped to hi and then to lo; lo when
// den is 0.
int scaled_value(double num, double den, int lo, int hi);

}  // namespace kzx7
