// The viewer's eye: walking, sliding along walls, the grid's edge, turning
// and where a level starts the eye.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "kzx7view/viewer_eye.h"
#include "model/helpers.h"

using namespace kzx7;

namespace {

constexpr double pi = 3.141592653589793;

struct open_grid {
    std::unique_ptr<level> lvl = std::make_unique<level>();
    grid_row* grid() { return lvl->grid; }
    void wall(int x, int y, int height = 10) { lvl->grid[x][y] = {256, height}; }
};

TEST(ViewerEye, WalkingStopsAtWallsAndTheGridEdge) {
    struct walk_case {
        const char* what;
        vector from;
        double angle;
        double distance;
        double want_x, want_y;
    };
    // One wall cell at [12][10] spans x 11.5 .. 12.5; the eye's square keeps
    // eye_radius off it. The grid ends at -0.5 and 49.5.
    const walk_case cases[] = {
        {"open floor, forward", {10, 20, 0}, 0, 2.0, 12.0, 20},
        {"backwards", {10, 20, 0}, 0, -2.0, 8.0, 20},
        {"into the wall ahead", {10, 10, 0}, 0, 5.0, 11.5 - eye_radius, 10},
        {"one long step does not tunnel", {10, 10, 0}, 0, 100.0, 11.5 - eye_radius, 10},
        {"west edge of the grid", {1, 30, 0}, pi, 10.0, -0.5 + eye_radius, 30},
        {"south edge of the grid", {30, 48, 0}, pi / 2, 10.0, 30, 49.5 - eye_radius},
    };
    for (const walk_case& c : cases) {
        open_grid g;
        g.wall(12, 10);
        eye_state eye;
        eye.pos = c.from;
        eye.angle = c.angle;
        walk_eye(eye, g.grid(), c.distance);
        EXPECT_NEAR(eye.pos.x, c.want_x, 0.1 + 1e-9) << c.what;
        EXPECT_NEAR(eye.pos.y, c.want_y, 0.1 + 1e-9) << c.what;
        EXPECT_TRUE(eye_fits(g.grid(), eye.pos.x, eye.pos.y)) << c.what;
    }
}

TEST(ViewerEye, SlidesAlongAWallInsteadOfSticking) {
    open_grid g;
    for (int y = 0; y < 50; y++) g.wall(12, y);  // a long wall across x = 12
    eye_state eye;
    eye.pos = vector(11, 10, 0);
    eye.angle = pi / 4;  // half into the wall, half along it
    walk_eye(eye, g.grid(), 4.0);
    EXPECT_LE(eye.pos.x, 11.5 - eye_radius + 1e-9);
    EXPECT_NEAR(eye.pos.y, 10 + 4.0 * std::sin(pi / 4), 1e-6) << "the y part of every step is kept";
}

TEST(ViewerEye, CornersOfTheEyesSquareCountNotJustItsCentre) {
    open_grid g;
    g.wall(12, 11);
    // Centre (11.4, 10.4) is on open cell [11][10]; its corner (11.6, 10.6)
    // lies in the wall cell [12][11].
    EXPECT_FALSE(eye_fits(g.grid(), 11.4, 10.4));
    EXPECT_TRUE(eye_fits(g.grid(), 11.25, 10.4));
    g.wall(20, 20, 0);  // height 0 is floor, whatever its code
    EXPECT_TRUE(eye_fits(g.grid(), 20, 20));
    EXPECT_FALSE(eye_fits(g.grid(), 0.0, 49.4)) << "the square reaches past the last row";
}

TEST(ViewerEye, TurningStaysWithinOneTurn) {
    eye_state eye;
    turn_eye(eye, -0.5);
    EXPECT_NEAR(eye.angle, 2 * pi - 0.5, 1e-12);
    turn_eye(eye, 1.0);
    EXPECT_NEAR(eye.angle, 0.5, 1e-12);
    turn_eye(eye, NAN);
    EXPECT_NEAR(eye.angle, 0.5, 1e-12);
}

TEST(ViewerEye, StartsOnTheFirstLiveWarpIn) {
    open_grid g;
    level& lvl = *g.lvl;
    auto place = [&](int slot, double x, double y, int tex, int kind) {
        lvl.objects[slot].pos = vector(x, y, kind == kind_warp_in ? 2.0 : 0.0);
        lvl.objects[slot].tex = tex;
        lvl.objects[slot].kind = kind;
        lvl.object_count = slot + 1;
    };
    vector p = start_position(lvl);
    EXPECT_EQ(p.x, 25);
    EXPECT_EQ(p.y, 25) << "no Warp In: the grid centre";
    EXPECT_EQ(p.z, 0);

    place(0, 3, 4, -1, kind_warp_in);  // removed in the editor
    place(1, 5, 6, 17, kind_shooter);
    place(2, 7, 8, 17, kind_warp_in);
    place(3, 9, 9, 17, kind_warp_in);
    p = start_position(lvl);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 8);
    EXPECT_EQ(p.z, 0) << "the Warp In's own height is not the eye's";

    g.wall(7, 8);  // painted over afterwards: the nearest open cell instead
    g.wall(6, 8);
    p = start_position(lvl);
    EXPECT_TRUE(eye_fits(lvl.grid, p.x, p.y));
    EXPECT_EQ(std::fabs(p.x - 7) + std::fabs(p.y - 8), 1.0) << p.x << "," << p.y;
}

TEST(ViewerEye, AGridWithoutRoomLeavesTheSpotAsItIs) {
    open_grid g;
    for (int x = 0; x < 50; x++)
        for (int y = 0; y < 50; y++) g.wall(x, y);
    const vector p = nearest_open_spot(g.grid(), vector(10.5, 3.25, 0));
    EXPECT_EQ(p.x, 10.5);
    EXPECT_EQ(p.y, 3.25);
}

}  // namespace
