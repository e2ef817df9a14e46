// The one geometric value type: positions, velocities, ray steps and view
// centres, in world units (one unit is one grid cell).
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

class vector {
public:
    double x, y, z;

    vector() : x(0), y(0), z(0) {}
    vector(const vector& v) : x(v.x), y(v.y), z(v.z) {}
    vector(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    ~vector() {}

    vector operator+=(vector a);
    vector& operator=(const vector& a);
    vector operator-(vector a) const;
    vector operator*(double s) const;

    double v_dir() const;   // atan2(y, x), in (-pi, pi]
    double v_mag() const;   // sqrt(x^2 + y^2 + z^2)
    double v_mag2() const;  // horizontal length, z ignored
};

vector newvector(double x, double y, double z);

}  // namespace kzx7
KZX7_PUBLIC_END
