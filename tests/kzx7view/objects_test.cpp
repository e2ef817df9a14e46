// The viewer's object list: level objects copied in, Shooters on their
// timers, projectiles flying and ending at walls and the grid's edge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "kzx7view/viewer_objects.h"
#include "match/game_tables.h"

using namespace kzx7;

namespace {

struct fixture_level {
    std::unique_ptr<level> lvl = std::make_unique<level>();
    object list[numofobjs];

    object& add(double x, double y, int tex, int kind, int amount = 0) {
        object& o = lvl->objects[lvl->object_count++];
        o.pos = o.home = vector(x, y, 0);
        o.tex = tex;
        o.kind = kind;
        o.amount = amount;
        return o;
    }
};

object projectile_at(double x, double y, double vx, double vy) {
    object o;
    o.tex = 56;
    o.kind = kind_none;
    o.source = -1;
    o.pos = vector(x, y, 0);
    o.vel = vector(vx, vy, 0);
    return o;
}

TEST(ViewerObjects, LevelObjectsArePackedUnarmedAndFreeSlotsAreFresh) {
    fixture_level f;
    f.add(5, 5, 17, kind_warp_in);
    f.add(6, 6, 18, kind_shooter, 1).tex = -1;  // removed in the editor
    f.add(7, 7, 18, kind_shooter, 1).timer = 0.5;
    f.list[150].tex = 3;  // whatever the list held before goes
    fill_game_objects(f.list, *f.lvl);

    EXPECT_EQ(f.list[0].kind, kind_warp_in);
    EXPECT_EQ(f.list[1].kind, kind_shooter);
    EXPECT_EQ(f.list[1].pos.x, 7);
    EXPECT_EQ(f.list[1].timer, -2.0);
    for (int i = 2; i < numofobjs; i++) {
        EXPECT_LT(f.list[i].tex, 0) << i;
        EXPECT_EQ(f.list[i].kind, kind_none) << i;
    }
    EXPECT_EQ(count_shooters(f.list), 1);
}

TEST(ViewerObjects, AShooterArmsThenFiresOnceItsTimerIsDue) {
    fixture_level f;
    f.add(10, 10, 18, kind_shooter, 1);  // Paper Plane Launcher: reload 5, speed 5, picture 56
    fill_game_objects(f.list, *f.lvl);
    std::srand(7);
    const double dt = 0.25;

    step_shooters(f.list, dt);
    EXPECT_EQ(f.list[0].timer, 2.0) << "armed on the first pass, no shot";
    EXPECT_EQ(count_projectiles(f.list), 0);
    // 2.0 -> 1.75, 1.5, 1.25, 1.0: not yet due (the window is 0 < timer < 1).
    for (int i = 0; i < 4; i++) step_shooters(f.list, dt);
    EXPECT_EQ(count_projectiles(f.list), 0);
    step_shooters(f.list, dt);  // 0.75: fires and reloads
    ASSERT_EQ(count_projectiles(f.list), 1);
    EXPECT_EQ(f.list[0].timer, 2.0);

    const object& shot = f.list[1];
    EXPECT_TRUE(is_projectile(shot));
    EXPECT_EQ(shot.tex, weaponinfo[1].picture);
    EXPECT_EQ(shot.pos.x, 10);
    EXPECT_EQ(shot.pos.y, 10);
    EXPECT_EQ(std::fabs(shot.vel.x) + std::fabs(shot.vel.y), weaponinfo[1].speed) << "along one grid axis";
    EXPECT_EQ(shot.vel.x * shot.vel.y, 0);

    // Five more passes give the next shot, and so on: the rate follows dt.
    for (int i = 0; i < 5; i++) step_shooters(f.list, dt);
    EXPECT_EQ(count_projectiles(f.list), 2);
}

TEST(ViewerObjects, OnlyShooterTimersRun) {
    fixture_level f;
    f.add(3, 3, 17, kind_checkpoint).timer = 5.0;
    fill_game_objects(f.list, *f.lvl);
    f.list[0].timer = 5.0;
    step_shooters(f.list, 0.5);
    EXPECT_EQ(f.list[0].timer, 5.0);
}

TEST(ViewerObjects, ProjectilesEndInWallsAndOffTheGrid) {
    struct flight {
        const char* what;
        object shot;
        double dt;
        int alive_frames;  // frames it survives; it ends in the next one
        double max_x;      // it never passes this x (walls) ...
    };
    // A wall cell at [13][10] (x from 12.5); the grid ends at -0.5 and 49.5.
    const flight flights[] = {
        // 0.5 a frame: 10.5, 11, 11.5, 12 are open; 12.5 lies in the wall.
        {"slow, into the wall", projectile_at(10, 10, 5, 0), 0.1, 4, 12.5},
        // 3 cells a frame: without sub-steps it would land at 13 and 16.
        {"fast, cannot tunnel", projectile_at(10, 10, 30, 0), 0.1, 0, 12.75},
        // -0.5 is still the edge of cell 0; below it the grid has ended
        // (nround would call it cell 0 down to -1.5).
        {"off the west edge", projectile_at(1, 30, -5, 0), 0.1, 3, 1e9},
        {"off the north edge", projectile_at(30, 0, 0, -5), 0.1, 1, 1e9},
        {"not moving at all", projectile_at(20, 20, 0, 0), 0.1, 0, 1e9},
        {"open row, long way", projectile_at(20, 40, 0, 8), 0.1, 11, 1e9},
    };
    for (const flight& fl : flights) {
        fixture_level f;
        f.lvl->grid[13][10] = {256, 10};
        f.list[5] = fl.shot;
        for (int frame = 0; frame < fl.alive_frames; frame++) {
            step_projectiles(f.list, f.lvl->grid, fl.dt);
            ASSERT_TRUE(is_projectile(f.list[5])) << fl.what << ": ended early, in frame " << frame;
        }
        step_projectiles(f.list, f.lvl->grid, fl.dt);
        EXPECT_EQ(f.list[5].tex, -1) << fl.what;
        EXPECT_LE(f.list[5].pos.x, fl.max_x) << fl.what;
    }
}

TEST(ViewerObjects, LevelObjectsDoNotFlyAndAPausedFrameMovesNothing) {
    fixture_level f;
    object& o = f.add(10, 10, 17, kind_ball);
    o.vel = vector(3, 0, 0);
    fill_game_objects(f.list, *f.lvl);
    f.list[1] = projectile_at(20, 20, 5, 0);
    step_projectiles(f.list, f.lvl->grid, 0.1);
    EXPECT_EQ(f.list[0].pos.x, 10);
    EXPECT_DOUBLE_EQ(f.list[1].pos.x, 20.5);
    step_projectiles(f.list, f.lvl->grid, 0.0);
    EXPECT_DOUBLE_EQ(f.list[1].pos.x, 20.5);
    EXPECT_TRUE(is_projectile(f.list[1]));
}

TEST(ViewerObjects, ShotsFromAShooterInsideABoxEndAtItsWalls) {
    fixture_level f;
    for (int i = 8; i <= 12; i++) {
        f.lvl->grid[i][8] = f.lvl->grid[i][12] = {256, 10};
        f.lvl->grid[8][i] = f.lvl->grid[12][i] = {256, 10};
    }
    f.add(10, 10, 18, kind_shooter, 4);  // Cheese Gun: reload 3, so a shot every 0.6 s
    fill_game_objects(f.list, *f.lvl);
    std::srand(11);
    int most = 0;
    for (int frame = 0; frame < 600; frame++) {  // 30 s at 20 frames a second
        step_shooters(f.list, 0.05);
        step_projectiles(f.list, f.lvl->grid, 0.05);
        for (int i = 0; i < numofobjs; i++)
            if (is_projectile(f.list[i])) {
                // Cells 9..11 span 8.5 up to (not including) 11.5.
                EXPECT_GE(f.list[i].pos.x, 8.5);
                EXPECT_LT(f.list[i].pos.x, 11.5);
                EXPECT_GE(f.list[i].pos.y, 8.5);
                EXPECT_LT(f.list[i].pos.y, 11.5);
            }
        most = std::max(most, count_projectiles(f.list));
    }
    EXPECT_GE(most, 1);
    EXPECT_LE(most, 2) << "ended shots free their slots again";
    EXPECT_EQ(count_shooters(f.list), 1) << "a reused slot does not become a Shooter";
}

}  // namespace
