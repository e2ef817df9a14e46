// The play checks' geometry and walking, headless: which cells a straight
// way passes (corners included, decided exactly), and where a player can
// get to from the Warp Ins. The findings themselves are checked on fixture
// levels by fixtures_test.py.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "check/play_checks.h"
#include "check/internal/segment_cells.h"

using namespace kzx7;

namespace {

std::string cells_text(const std::vector<cell_index>& cells) {
    std::string s;
    for (const cell_index& c : cells) s += "[" + std::to_string(c.x) + "][" + std::to_string(c.y) + "]";
    return s;
}

TEST(SegmentCells, EveryCellTheWayTouchesInOrderCornersIncluded) {
    struct row {
        double ax, ay, bx, by;
        const char* cells;
    };
    const row rows[] = {
        {5, 5, 5, 5, "[5][5]"},
        {2, 3, 5, 3, "[2][3][3][3][4][3][5][3]"},
        {5, 3, 2, 3, "[5][3][4][3][3][3][2][3]"},
        // Through the corners (0.5, 0.5) and (1.5, 1.5): the cells beside
        // them are touched at one point and count.
        {0, 0, 2, 2, "[0][0][0][1][1][0][1][1][1][2][2][1][2][2]"},
        // Slope 1/3 meets the corner (1.5, 0.5) of four cells exactly.
        {0, 0, 3, 1, "[0][0][1][0][1][1][2][0][2][1][3][1]"},
        // Along the edge y = 4.5 between rows 4 and 5: both.
        {1, 4.5, 2, 4.5, "[1][4][1][5][2][4][2][5]"},
        // Cell edges belong to both squares: a point at 0.5 touches two.
        {0.5, 0, 0.5, 0, "[0][0][1][0]"},
        // Off the grid at one end: only cells of the grid.
        {-3, 0, 1, 0, "[0][0][1][0]"},
    };
    for (const row& r : rows)
        EXPECT_EQ(cells_text(cells_on_segment(r.ax, r.ay, r.bx, r.by)), r.cells)
            << "(" << r.ax << ", " << r.ay << ") to (" << r.bx << ", " << r.by << ")";
}

TEST(SegmentCells, SidesAreDecidedExactlyWhereRoundingWouldSayZero) {
    // (1 + 2^-52) * (1 - 2^-53) - 1 * 1 is 2^-53 - 2^-105 > 0, but both
    // products round to 1 in doubles.
    const double e = std::ldexp(1.0, -52);
    EXPECT_EQ(exact_side(0, 0, 1 + e, 1, 1, 1 - e / 2), 1);
    EXPECT_EQ(exact_side(0, 0, 1, 1 + e, 1 - e / 2, 1), -1);
    EXPECT_EQ(exact_side(0, 0, 3, 1, 1.5, 0.5), 0);
    // Just above the corner (1.5, 0.5): cell [2][0] is no longer touched.
    const std::string above = cells_text(cells_on_segment(0, 0, 3, 1 + 4 * e));
    EXPECT_EQ(above.find("[2][0]"), std::string::npos) << above;
    EXPECT_NE(above.find("[1][1]"), std::string::npos) << above;
}

class Reach : public ::testing::Test {
protected:
    void SetUp() override {
        lvl = std::make_unique<level>();
        // Two rooms in rows 0..9, x 0..9 and x 11..49, walled apart by
        // column 10 and from the rest of the grid by row 10.
        for (int y = 0; y <= 10; y++) lvl->grid[10][y] = {256, 10};
        for (int x = 0; x < grid_size; x++) lvl->grid[x][10] = {256, 10};
    }
    object& add(int kind, double x, double y) {
        object& o = lvl->objects[lvl->object_count++];
        o.kind = kind;
        o.pos = vector(x, y, 0);
        o.tex = 17;
        return o;
    }
    std::unique_ptr<level> lvl;
};

TEST_F(Reach, WalksBySidesAndTakesWarpPointsOneWay) {
    add(kind_warp_in, 2, 2);
    object& warp = add(kind_warp_point, 9, 9);
    warp.param = 15;
    warp.amount = 5;
    const reach_map m = walk_from_warp_ins(*lvl);
    ASSERT_TRUE(m.walked);
    EXPECT_TRUE(m.reached[0][0] && m.reached[9][9]);
    EXPECT_TRUE(m.reached[19][0]) << "the second room, through the Warp Point";
    EXPECT_FALSE(m.reached[10][5]) << "walls are never reached";
    EXPECT_FALSE(m.reached[5][11]) << "below the wall row";

    warp.amount = 10;  // the end is a wall now: the second room is closed
    const reach_map closed = walk_from_warp_ins(*lvl);
    EXPECT_FALSE(closed.reached[15][5]);
}

TEST_F(Reach, OnlyLiveWarpInsOnOpenFloorStartAWalk) {
    add(kind_warp_in, 10, 3);  // inside the wall column
    add(kind_warp_in, 15, 3).tex = -1;  // an empty slot
    const reach_map m = walk_from_warp_ins(*lvl);
    EXPECT_FALSE(m.walked);

    // Then nothing is called unreachable, and any open edge cell is named.
    const std::vector<level_finding> found = play_findings(*lvl, m);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].code, "object-in-wall");
    EXPECT_TRUE(found[0].error) << "a Warp In inside a wall";
    EXPECT_EQ(found[1].code, "open-edge");
    EXPECT_EQ(found[1].message, "open floor reaches the grid's edge at cell [0][0]: a player can walk off the level there");
}

}  // namespace
