/*
 * Checks the three-component vector: construction, arithmetic that leaves its operands as they
 * were, and compound addition that returns the updated value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/vector.h"

using namespace kzx7;

namespace {

void expect_vec(const vector& v, double x, double y, double z) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

TEST(Vector, ConstructionAndArithmetic) {
    expect_vec(vector(), 0, 0, 0);
    expect_vec(newvector(0, 0, 0), 0, 0, 0);
    vector a(1, 2, 3), b(10, 20, 30);
    expect_vec(a - b, -9, -18, -27);
    expect_vec(a, 1, 2, 3);  // operands unchanged
    expect_vec(b, 10, 20, 30);
    expect_vec(a * 0, 0, 0, 0);
    expect_vec(a * -1, -1, -2, -3);
    vector r = (a += b);
    expect_vec(a, 11, 22, 33);
    expect_vec(r, 11, 22, 33);
    vector c;
    c = a;
    expect_vec(c, 11, 22, 33);
}

// v_dir uses only x and y, giving each case what atan2(y, x) would. v_mag2 is the length in the
// plane, so (3, 4, 12) gives 5, and v_mag is the full length, 13.
TEST(Vector, DirectionAndLengths) {
    struct Case {
        vector v;
        double dir;
    } cases[] = {
        {vector(-1, 0, 5), M_PI},
        {vector(0, -1, 0), -M_PI / 2},
        {vector(0, 0, 7), 0.0},
        {vector(1, 1, -100), M_PI / 4},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.v.v_dir(), c.dir);
    vector v(3, 4, 12);
    EXPECT_EQ(v.v_mag2(), 5);
    EXPECT_EQ(v.v_mag(), 13);
}

}  // namespace
