// The ray's march against the plain walk it must match exactly: one step
// added at a time, the cell looked at after each.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "model/helpers.h"
#include "render/internal/ray_march.h"

using namespace kzx7;

namespace {

bool plain_walk(grid_row* grid, double x0, double y0, double sx, double sy, int max_steps, ray_stop& stop) {
    double px = x0, py = y0;
    for (int j = 0; j < max_steps; j++) {
        px = px + sx;
        py = py + sy;
        const int x = nround(px), y = nround(py);
        if (!on_grid(x, y)) return false;
        if (grid[x][y].height > 0) {
            stop = ray_stop{j, px, py, x, y};
            return true;
        }
    }
    return false;
}

struct ray {
    double x0, y0, sx, sy;
    int max_steps;
};

void expect_same(grid_row* grid, const ray& r) {
    ray_stop want{-1, 0, 0, -1, -1}, got{-1, 0, 0, -1, -1};
    const bool want_hit = plain_walk(grid, r.x0, r.y0, r.sx, r.sy, r.max_steps, want);
    const bool got_hit = march_ray(grid, r.x0, r.y0, r.sx, r.sy, r.max_steps, got);
    SCOPED_TRACE(testing::Message() << std::hexfloat << "from " << r.x0 << "," << r.y0 << " step " << r.sx << ","
                                    << r.sy << " max " << std::dec << r.max_steps);
    ASSERT_EQ(got_hit, want_hit);
    if (!want_hit) return;
    EXPECT_EQ(got.steps, want.steps);
    // The very same doubles (a step that is not a number leaves NaN).
    EXPECT_TRUE(got.x == want.x || (std::isnan(got.x) && std::isnan(want.x))) << got.x << " " << want.x;
    EXPECT_TRUE(got.y == want.y || (std::isnan(got.y) && std::isnan(want.y))) << got.y << " " << want.y;
    EXPECT_EQ(got.cell_x, want.cell_x);
    EXPECT_EQ(got.cell_y, want.cell_y);
}

class RayMarch : public ::testing::Test {
protected:
    mappart grid[grid_size][grid_size] = {};
    void border() {
        for (int i = 0; i < grid_size; i++)
            grid[i][0] = grid[i][grid_size - 1] = grid[0][i] = grid[grid_size - 1][i] = mappart{256, 10};
    }
};

// Rays whose coordinates cross zero and powers of two, run along an axis,
// stand still, take steps that are not numbers, or start off the grid.
TEST_F(RayMarch, SpecialRays) {
    border();
    grid[20][20] = mappart{300, 10};
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const ray rays[] = {
        {25, 25, 0.05, 0, 500},            {25, 25, -0.05, 0, 500},       {25, 25, 0, 0.05, 500},
        {0.7, 25, -0.05, 0.0001, 500},     {2.1, 1.1, -0.03, -0.013, 500}, {31.99, 16.01, 0.05, -0.05, 500},
        {-1.3, 10.25, 0.05, 0, 500},       {-1.6, 10.25, 0.05, 0, 500},   {25, 25, 0, 0, 500},
        {25, 25, 1e-20, 0, 500},           {1.0, 25, 0x1.8p-53, 0, 500},  {1.0, 25, -0x1.8p-54, 0, 500},
        {25, 25, nan, 0.05, 500},          {25, 25, inf, 0, 500},         {1e12, -1e12, 0.05, 0.05, 500},
        {25, 25, 0.05, 0.02, 0},           {25, 25, 0.05, 0.02, 1},       {48.4, 25, 0.05, 0, 3},
        {16.5, 20.2, 3.7, -0.2, 500},      {0.0, 0.0, 0.05, 0.05, 500},   {21.3, 19.7, -1e-3, 1e-4, 5000},
    };
    for (const ray& r : rays) expect_same(grid, r);

    // A step that carries the coordinate just across a power of two, where
    // the unit of the positions doubles (32) or halves (16): the first step
    // already lands in a wall, at a position the new binade rounds.
    grid[32][25] = grid[16][25] = mappart{256, 10};
    const double u = std::ldexp(1.0, -48);  // the unit between 16 and 32
    const ray crossing[] = {{32 - 2 * u, 25, 3.25 * u, 0, 500}, {16 + u, 25, -3.3 * u, 0, 500}};
    for (const ray& r : crossing) expect_same(grid, r);
}

// Steps that are short binary fractions land exactly on cell edges (x.5),
// again and again, going up and going down, along x and along y.
TEST_F(RayMarch, RaysLandingExactlyOnCellEdges) {
    for (int i = 0; i < grid_size; i++) grid[30][i] = grid[9][i] = grid[i][40] = grid[i][3] = mappart{256, 10};
    const double steps[] = {1.0 / 16, 3.0 / 64, 5.0 / 128, 0.75, 1.0 / 1024};
    const double starts[] = {20.5, 20.5 - 1.0 / 1024, 20.5 + 1.0 / 1024, 17.0};
    for (double step : steps)
        for (double start : starts)
            for (double direction : {1.0, -1.0}) {
                const double d = direction * step;
                expect_same(grid, ray{start, 20.25, d, 0, 5000});
                expect_same(grid, ray{20.25, start, 0, d, 5000});
                expect_same(grid, ray{start, start, d, d / 3, 5000});
            }
}

// Many rays of the view: eyes all over the grid (and a little beyond it),
// every direction, several step lengths, scattered walls.
TEST_F(RayMarch, SameAsTheWalkForManyRays) {
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> place(-2.0, 52.0), turn(-4.0, 4.0), chance(0.0, 1.0);
    const double steps[] = {0.05, 0.05, 0.01, 0.3, 0.0011, 1.7};
    for (int level = 0; level < 4; level++) {
        for (auto& column : grid)
            for (mappart& cell : column) cell = mappart{0, chance(random) < 0.02 * level ? 10 : 0};
        if (level % 2) border();
        for (int i = 0; i < 2000; i++) {
            const double angle = turn(random), length = steps[i % 6];
            const ray r{place(random), place(random), std::cos(angle) * length, std::sin(angle) * length,
                        i % 7 == 0 ? 20 + i % 50 : 500};
            expect_same(grid, r);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace
