/*
 * Pins down the small numeric and string helpers by exact results on ordinary values, on edges
 * such as halves, box borders and whole multiples, and on zero, infinite, NaN and out-of-range
 * input. The tests share only the constants below and need no order of calls. Tables keep each
 * input beside its expected result, and each failure message names the input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "model/helpers.h"

using namespace kzx7;

namespace {

// These are written as literals, so exact comparisons such as -0.5 + two_pi use the same double on
// both sides.
const double two_pi = 6.283185307179586;
const double pi = 3.141592653589793;
const double inf = std::numeric_limits<double>::infinity();
const double nan_value = std::numeric_limits<double>::quiet_NaN();

TEST(Helpers, SignAndAbs) {
    EXPECT_EQ(sign(-3.5), -1.0);
    // Zero of either sign counts as positive.
    EXPECT_EQ(sign(0.0), 1.0);
    EXPECT_EQ(sign(-0.0), 1.0);
    EXPECT_EQ(sign(2.0), 1.0);
    EXPECT_EQ(kzx7::abs(-2.5), 2.5);
    EXPECT_EQ(kzx7::abs(2.5), 2.5);
    // A negative zero is not below zero, so it comes back as it was.
    EXPECT_TRUE(std::signbit(kzx7::abs(-0.0)));
}

// As the table shows, nround agrees with adding a half and truncating toward zero, so -1.2 gives 0
// and -1.6 gives -1. mod_one keeps x's sign and drops its whole part, so -1.2 gives -0.2.
TEST(Helpers, RoundingTable) {
    struct {
        double x;
        int nround;
        double mod_one;
    } cases[] = {
        {2.5, 3, 0.5},    {2.49, 2, 0.49},  {-0.5, 0, -0.5},  {-0.7, 0, -0.7}, {-1.2, 0, -0.2},
        {-1.5, -1, -0.5}, {-1.6, -1, -0.6}, {-2.5, -2, -0.5}, {2.75, 3, 0.75}, {-2.75, -2, -0.75},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nround(c.x), c.nround) << c.x;
        EXPECT_NEAR(mod_one(c.x), c.mod_one, 1e-12) << c.x;
    }
    // Beyond the int range the conversion saturates instead of being undefined.
    EXPECT_EQ(nround(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(nround(-1e300), std::numeric_limits<int>::min());
    // NaN maps to 0.
    EXPECT_EQ(nround(nan_value), 0);
}

// Halves go up only above zero: 2.5 gives 3 but -2.5 gives -2. 3e9 is past int and clamps to its
// maximum.
TEST(Helpers, FixRoundsHalvesUpOnlyAboveZero) {
    const struct {
        float x;
        int want;
    } cases[] = {{2.5f, 3}, {2.4f, 2}, {0.5f, 1}, {-2.7f, -2}, {-2.5f, -2}, {-0.5f, 0}, {3e9f, 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(kzx7::fix(c.x), c.want) << c.x;
}

// A whole multiple of b lands on 0, not b.
TEST(Helpers, DmodOrdinaryValues) {
    EXPECT_EQ(dmod(7, 2), 1);
    EXPECT_EQ(dmod(-0.5, two_pi), -0.5 + two_pi);
    EXPECT_EQ(dmod(two_pi, two_pi), 0);
    EXPECT_EQ(dmod(0, two_pi), 0);
    // Repeated steps, not a remainder: the same rounding as adding b three times.
    EXPECT_EQ(dmod(-3 * two_pi + 0.25, two_pi), ((-3 * two_pi + 0.25) + two_pi + two_pi) + two_pi);
}

// Input that stepping could never finish has a fixed answer. A b of zero or below gives 0. An
// infinite or NaN a, or a NaN b, gives NaN. An infinite b leaves a finite a as it is.
TEST(Helpers, DmodEndsForEveryInput) {
    EXPECT_EQ(dmod(5, 0), 0);
    EXPECT_EQ(dmod(5, -2), 0);
    EXPECT_TRUE(std::isnan(dmod(inf, two_pi)));
    EXPECT_TRUE(std::isnan(dmod(-inf, two_pi)));
    EXPECT_TRUE(std::isnan(dmod(nan_value, two_pi)));
    EXPECT_TRUE(std::isnan(dmod(1, nan_value)));
    EXPECT_EQ(dmod(3, inf), 3);
    // Far more steps than anyone would take: the exact remainder instead.
    for (double a : {1e300, -1e300, 1e17, -1e17, 12345678.9}) {
        const double r = dmod(a, two_pi);
        EXPECT_GE(r, 0) << a;
        EXPECT_LT(r, two_pi) << a;
    }
    // Far from zero the result is still exact: -1e12 - 0.25 wraps to 0.75, and a whole multiple
    // gives +0, never -0.
    EXPECT_EQ(dmod(1e12 + 0.5, 1), 0.5);
    EXPECT_EQ(dmod(-1e12 - 0.25, 1), 0.75);
    EXPECT_FALSE(std::signbit(dmod(-1e12, 1)));
    const double tiny_step = dmod(1, 1e-300);
    EXPECT_GE(tiny_step, 0);
    EXPECT_LT(tiny_step, 1e-300);
}

// angdiffsign is b minus a, brought to the shorter way round. From 0.5 to 1.25 it is +0.75, and
// from 0.1 to two_pi - 0.1 it is -0.2. angdiff is its size, and whole turns between the angles
// make no difference.
TEST(Helpers, AngleDifferences) {
    EXPECT_NEAR(angdiff(0.1, two_pi - 0.1), 0.2, 1e-12);
    EXPECT_NEAR(angdiffsign(0.1, two_pi - 0.1), -0.2, 1e-12);
    EXPECT_NEAR(angdiffsign(two_pi - 0.1, 0.1), 0.2, 1e-12);
    EXPECT_NEAR(angdiff(1.0, 1.0 + 3 * two_pi), 0, 1e-12);
    EXPECT_NEAR(angdiffsign(0.5, 1.25), 0.75, 1e-12);
    EXPECT_NEAR(angdiffsign(1.25, 0.5), -0.75, 1e-12);
    // Exactly opposite: -pi when b lies above a within the turn, +pi otherwise.
    EXPECT_EQ(angdiffsign(0, pi), -pi);
    EXPECT_EQ(angdiffsign(pi, 0), pi);
    EXPECT_EQ(angdiff(0, pi), pi);
}

// Results lie in [0, b]. Positive whole multiples such as 10 end at b, while -5 ends at 0. A b of
// zero or below gives 0, and an infinite b keeps 3 but sends -3 to infinity.
TEST(Helpers, FloatmodTable) {
    const float finf = std::numeric_limits<float>::infinity();
    const struct {
        float a, b, want;
    } cases[] = {
        {5, 5, 5},  {12, 5, 2},  {-1, 5, 4}, {7, -2, 0},   {0, 0, 0},        {10, 5, 5},
        {-5, 5, 0}, {3, 0, 0},   {-3, 0, 0}, {3, finf, 3}, {-3, finf, finf}, {2.5f, 5, 2.5f},
        {1e9f, 5, 5},  // a whole multiple, reduced by remainder: b, as the steps would give
    };
    for (const auto& c : cases) EXPECT_EQ(floatmod(c.a, c.b), c.want) << c.a << " mod " << c.b;
    EXPECT_TRUE(std::isnan(floatmod(finf, 5)));
    EXPECT_TRUE(std::isnan(floatmod(std::nanf(""), 5)));
    EXPECT_TRUE(std::isnan(floatmod(1, std::nanf(""))));
    const float big = floatmod(-3.0e38f, 7);
    EXPECT_GE(big, 0);
    EXPECT_LE(big, 7);
}

TEST(Helpers, Fdist) {
    EXPECT_EQ(fdist(0, 0, 3, 4), 5.0f);
    EXPECT_EQ(fdist(1, 1, 1, 1), 0.0f);
    // Squares summed in double: no overflow where float squares would overflow.
    EXPECT_EQ(fdist(3e20f, 0, -1e20f, 3e20f), 5e20f);
}

// The box is open on every side: from left 10 and top 0 with width 5 and height 20, x must be 11
// to 14 and y 1 to 19.
TEST(Helpers, WithinBoxEdgesAreOutside) {
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{10, 10, false}, {11, 10, true}, {14, 10, true}, {15, 10, false},
                 {11, 0, false},  {11, 1, true},  {11, 19, true}, {11, 20, false}};
    for (const auto& c : cases) EXPECT_EQ(within_box(c.x, c.y, 10, 0, 5, 20), c.inside) << c.x << "," << c.y;
    // A box reaching past INT_MAX does not wrap round.
    EXPECT_TRUE(within_box(2147483600, 5, 2147483500, 0, 1000, 10));
}

// Equality needs the same length and the same case.
TEST(Helpers, CompareStr) {
    EXPECT_TRUE(compare_str("", ""));
    EXPECT_TRUE(compare_str("abc", "abc"));
    EXPECT_FALSE(compare_str("ab", "abc"));
    EXPECT_FALSE(compare_str("abc", "ab"));
    EXPECT_FALSE(compare_str("Ab", "ab"));
}

// Each result is a new array released with delete[] through unique_ptr. An n above the length, or
// zero or below, gives an empty string.
TEST(Helpers, LeftGivesTheLastCharactersAndRightTheFirst) {
    const struct {
        const char* s;
        int n;
        const char* left;
        const char* right;
    } cases[] = {
        {"abcdef", 2, "ef", "ab"}, {"abc", 3, "abc", "abc"}, {"ab", 3, "", ""},
        {"abcdef", 0, "", ""},     {"abcdef", -1, "", ""},   {"", 0, "", ""},
    };
    for (const auto& c : cases) {
        std::unique_ptr<char[]> l(left(c.s, c.n));
        std::unique_ptr<char[]> r(right(c.s, c.n));
        EXPECT_STREQ(l.get(), c.left) << c.s << " " << c.n;
        EXPECT_STREQ(r.get(), c.right) << c.s << " " << c.n;
    }
}

}  // namespace
