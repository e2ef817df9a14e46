// The one rule for the cell under a world point: unit squares centred on
// whole numbers, edges to the higher cell, the grid from -0.5 to 49.5.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/cell_geometry.h"

using namespace kzx7;

namespace {

TEST(CellOfPoint, SquaresCentredOnWholeNumbersWithEdgesGoingUp) {
    const double inf = std::numeric_limits<double>::infinity();
    struct row {
        double x, y;
        bool on;
        int cx, cy;
    };
    const row rows[] = {
        {3, 4, true, 3, 4},         {3.49, 4.5, true, 3, 5},   {2.5, 3.5, true, 3, 4},
        {-0.5, -0.5, true, 0, 0},   {49.49, 0, true, 49, 0},   {49.5, 0, false, 0, 0},
        {-0.51, 3, false, 0, 0},    {-1.2, 3, false, 0, 0},    {3, 1e300, false, 0, 0},
        {std::nan(""), 3, false, 0, 0}, {3, -inf, false, 0, 0},
    };
    for (const row& r : rows) {
        int cx = -7, cy = -7;
        EXPECT_EQ(cell_of_point(r.x, r.y, cx, cy), r.on) << r.x << ", " << r.y;
        if (r.on) {
            EXPECT_TRUE(cx == r.cx && cy == r.cy) << r.x << ", " << r.y << " gave " << cx << ", " << cy;
        }
    }
}

}  // namespace
