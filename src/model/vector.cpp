/*
 * Vector arithmetic and lengths. v_mag2 measures only x and y, so (3, 4, 12) gives 5 while v_mag
 * gives 13.
 */
#include "model/vector.h"

#include <cmath>

namespace kzx7 {

// Returns a copy of the updated value, not a reference, so chained calls act on that copy.
vector vector::operator+=(vector a) {
    x += a.x;
    y += a.y;
    z += a.z;
    return *this;
}

vector& vector::operator=(const vector& a) {
    x = a.x;
    y = a.y;
    z = a.z;
    return *this;
}

vector vector::operator-(vector a) const { return vector(x - a.x, y - a.y, z - a.z); }

vector vector::operator*(double s) const { return vector(s * x, s * y, s * z); }

double vector::v_dir() const { return std::atan2(y, x); }

double vector::v_mag() const { return std::sqrt(x * x + y * y + z * z); }

double vector::v_mag2() const { return std::sqrt(x * x + y * y); }

vector newvector(double x, double y, double z) { return vector(x, y, z); }

}  // namespace kzx7
