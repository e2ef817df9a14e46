/*
 * Checks what newly built records hold and how clear_navs and my_rank behave. Free entries are
 * told apart by their defaults, such as an object's tex below zero and a nav point's type of -1.
 */
#include <gtest/gtest.h>

#include "model/level.h"
#include "model/nav_point.h"
#include "model/object.h"
#include "model/swarden.h"

using namespace kzx7;

namespace {

TEST(Records, ObjectDefaultsMarkAFreeSlot) {
    object o;
    EXPECT_EQ(o.tex, -1);
    EXPECT_EQ(o.holder, -1);
    EXPECT_EQ(o.kind, 0);
    EXPECT_EQ(o.factor, 1.0);
    EXPECT_EQ(o.ival, -1);
    EXPECT_EQ(o.timer, -2.0);
    EXPECT_EQ(o.param, 0);
    EXPECT_EQ(o.amount, 0);
    EXPECT_FALSE(o.marked);
}

// A new combatant starts at (25, 25) with no life and no character, and of its ten flags only 0
// and 6 are set.
TEST(Records, CombatantDefaults) {
    swarden w;
    EXPECT_EQ(w.pos.x, 25);
    EXPECT_EQ(w.pos.y, 25);
    EXPECT_EQ(w.pos.z, 0);
    EXPECT_EQ(w.life, 0);
    EXPECT_EQ(w.character, -1);
    EXPECT_EQ(w.team, 0);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(w.flags[i], i == 0 || i == 6) << i;
        EXPECT_EQ(w.counts[i], 0);
    }
}

// The rank steps up at 5, 10, 20 and 45 rank kills. Negative counts stay at 0, and no count goes
// past 4.
TEST(Records, RankFromRankKills) {
    const int cases[][2] = {{-3, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {44, 3}, {45, 4}, {1000, 4}};
    for (const auto& c : cases) {
        swarden w;
        w.rank_kills = c[0];
        EXPECT_EQ(w.my_rank(), c[1]) << "rank_kills " << c[0];
    }
}

// Only the first count entries are reset, to type -1, links -1 and the origin.
TEST(Records, ClearNavsResetsOnlyTheCountedPoints) {
    Nav_point block[50];
    clear_navs(block, 50);
    for (const Nav_point& p : block) {
        EXPECT_EQ(p.type, -1);
        EXPECT_EQ(p.pos.x, 0);
        for (int k : p.next) EXPECT_EQ(k, -1);
    }
    block[3].type = 2;
    block[3].next[1] = 7;
    block[3].pos = newvector(4, 5, 0);
    clear_navs(block, 0);  // changes nothing
    EXPECT_EQ(block[3].type, 2);
    clear_navs(block, 3);  // points behind the count stay
    EXPECT_EQ(block[3].type, 2);
    EXPECT_EQ(block[3].next[1], 7);
    clear_navs(block, 4);
    EXPECT_EQ(block[3].type, -1);
    EXPECT_EQ(block[3].next[1], -1);
    EXPECT_EQ(block[3].pos.x, 0);
}

// A new level counts no objects or nav points, yet every slot past the counts already holds the
// free defaults.
TEST(Records, NewLevelIsEmpty) {
    level lvl;
    EXPECT_EQ(lvl.name, "None");
    EXPECT_EQ(lvl.object_count, 0);
    EXPECT_EQ(lvl.nav_count, 0);
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            EXPECT_EQ(lvl.grid[x][y].code, 0);
            EXPECT_EQ(lvl.grid[x][y].height, 0);
        }
    for (const object& o : lvl.objects) EXPECT_LT(o.tex, 0);
    for (const Nav_point& p : lvl.navs) EXPECT_EQ(p.type, -1);
}

}  // namespace
