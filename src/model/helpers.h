// Small numeric and text helpers: rounding, fractional parts, angles reduced
// to one turn and the difference between two directions, a plane distance,
// a point-in-box test and three helpers on zero-terminated strings.
//
// Like every name of the module they live in namespace kzx7. Two of them
// differ from names a game may also see:
// - abs: ours returns a negative zero unchanged; inside namespace kzx7 a
//   plain abs is this one (std::abs elsewhere).
// - fix: Allegro's headers declare a class `fix` (their fixed-point
//   wrapper); write kzx7::fix for ours.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr double full_turn = 6.283185307179586;  // 2 pi
constexpr double half_turn = 3.141592653589793;  // pi

// -1.0 when x < 0, otherwise 1.0 (so sign(-0.0) is 1.0).
double sign(double x);
// -x when x < 0, otherwise x; a negative zero comes back unchanged.
double abs(double x);
// x minus its whole part: the fractional part with the sign of x.
double mod_one(double x);

// The conversions to int below truncate toward zero. A value beyond the int
// range saturates at INT_MIN or INT_MAX and NaN gives 0, instead of the
// undefined behaviour of a plain cast.

// trunc(x + 0.5): rounds to nearest with halves up from -0.5 upward; below
// -0.5 it truncates up (-1.2 -> 0, -1.6 -> -1). Inline: the ray-cast view
// calls it twice for every step of every ray.
inline int nround(double x) {
    const double v = x + 0.5;
    if (v < 2147483647.0 && v > -2147483648.0) return static_cast<int>(v);
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return 0;  // NaN
}
// trunc(x), plus 1 when x - trunc(x) >= 0.5 (never past INT_MAX).
int fix(float x);

// a reduced into [0, b) by whole steps of b (a value equal to b gives 0).
// Ordinary inputs take exactly the repeated additions or subtractions; when
// that would need more than a million steps the exact remainder (fmod) is
// used instead, so the call always ends. Other inputs: b <= 0 gives 0; a NaN
// or an infinite a, or a NaN b, gives NaN; b = +inf gives a for a >= 0 and
// NaN for a < 0.
double dmod(double a, double b);
// The unsigned angle between directions a and b, in [0, pi].
double angdiff(double a, double b);
// The signed turn from direction a to direction b the short way, in
// [-pi, pi]; positive when b lies at a larger angle. Exactly opposite
// directions give -pi when b (reduced) > a (reduced), +pi otherwise.
double angdiffsign(double a, double b);
// a reduced into [0, b] by whole steps of b in float arithmetic; unlike
// dmod a positive multiple of b gives b itself (floatmod(5, 5) = 5). Ordinary
// inputs take exactly the repeated steps; past a million steps the exact
// remainder is used. Other inputs: b < 0 gives 0; b = 0 gives 0; a NaN or
// infinite a, or a NaN b, gives NaN; b = +inf gives a for a >= 0 and +inf
// for a < 0.
float floatmod(float a, float b);
// Distance between (x1, y1) and (x2, y2): the differences in float, the sum
// of squares in double, the root rounded to float.
float fdist(float x1, float y1, float x2, float y2);
// True when (x, y) lies strictly inside the box: a point on an edge is out.
bool within_box(int x, int y, int box_x, int box_y, int box_w, int box_h);

// True when both strings have the same length and bytes (case matters).
bool compare_str(const char* a, const char* b);
// A new string holding the LAST n characters of s; empty when s is shorter
// than n or n is negative. The caller releases it with delete[].
char* left(const char* s, int n);
// A new string holding the FIRST n characters of s; empty when s is shorter
// than n or n is negative. The caller releases it with delete[].
char* right(const char* s, int n);

}  // namespace kzx7
KZX7_PUBLIC_END
