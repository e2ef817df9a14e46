/*
 * Drives run_shooters over a full object list built in each test. It checks each shooter's timer
 * and the projectile written into the first free slot, and checks newobject's slot choice and
 * field writes separately. A slot with a holder set is passed over even when its tex is negative.
 * live() counts slots whose tex is 0 or above.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "match/shooters.h"
#include "model/world.h"

using namespace kzx7;

namespace {

struct object_list {
    // Objects built by default must have a negative tex, since live() counts one slot after only a
    // shooter is placed.
    std::vector<object> slots = std::vector<object>(numofobjs);
    object& shooter(int slot, int row, double timer, vector pos = vector(7, 9, 0)) {
        object& s = slots[slot];
        s.tex = 20;
        s.kind = kind_shooter;
        s.amount = row;
        s.timer = timer;
        s.pos = pos;
        return s;
    }
    int live() const {
        int n = 0;
        for (const object& o : slots) n += o.tex >= 0;
        return n;
    }
};

}  // namespace

TEST(Shooters, ArmingAndFiringByTimer) {
    struct timer_case {
        double timer;
        int row;
        double timer_after;
        bool fires;
    };
    const timer_case cases[] = {
        {-2.0, 1, 2.0, false},   // armed, not fired in the same pass
        {0.5, 1, 2.0, true},     // due
        {1.0, 1, 1.0, false},    // both bounds are strict
        {0.0, 1, 0.0, false},
        {-0.5, 1, -0.5, false},  // idle until it drops below -1
        {-1.0, 1, -1.0, false},
        {-1.01, 4, 1.6, false},  // Cheese Gun reloads 3 * 0.2 + 1
        {0.99, 12, 1.0, true},   // an all-zero row reloads to exactly 1
    };
    // The cases trace one rule. A timer below -1 is armed to the row's reload time, and one
    // strictly between 0 and 1 fires and reloads. Any other timer is left alone, so the pass
    // itself does not count time down.
    for (const timer_case& c : cases) {
        object_list l;
        l.shooter(0, c.row, c.timer);
        run_shooters(l.slots.data());
        EXPECT_DOUBLE_EQ(l.slots[0].timer, c.timer_after) << "timer " << c.timer;
        EXPECT_EQ(l.live(), c.fires ? 2 : 1) << "timer " << c.timer;
    }
}

TEST(Shooters, ProjectileFieldsInFirstFreeSlot) {
    object_list l;
    l.shooter(3, 1, 0.5, vector(12, 30, 0));
    // Slot 0 is taken, slot 1 is held although its tex is negative.
    l.slots[0].tex = 5;
    l.slots[1].holder = 0;
    l.slots[2].amount = 77;  // left as the slot had it
    l.slots[2].kind = 0;
    // Slot 0 is live and slot 1 held, so slot 2 is the first free slot.
    run_shooters(l.slots.data());

    const object& p = l.slots[2];
    // Row 1 gives tex 56, param 20, weapon 1, ival 20, timer -2 and speed 5 along one axis. amount
    // and kind keep the slot's earlier values.
    EXPECT_EQ(p.tex, 56);
    EXPECT_DOUBLE_EQ(p.pos.x, 12);
    EXPECT_DOUBLE_EQ(p.pos.y, 30);
    EXPECT_DOUBLE_EQ(p.vel.v_mag(), 5.0);
    EXPECT_TRUE(p.vel.x == 0 || p.vel.y == 0);
    EXPECT_DOUBLE_EQ(p.vel.z, 0);
    EXPECT_EQ(p.param, 20);
    EXPECT_EQ(p.weapon, 1);
    EXPECT_EQ(p.ival, 20);
    EXPECT_DOUBLE_EQ(p.timer, -2.0);
    EXPECT_EQ(p.source, -1);
    EXPECT_DOUBLE_EQ(p.factor, 1.0);
    EXPECT_FALSE(p.marked);
    EXPECT_EQ(p.amount, 77);
    EXPECT_EQ(p.kind, 0);
    EXPECT_EQ(l.slots[1].tex, -1);
    EXPECT_EQ(l.live(), 3);
}

TEST(Shooters, AxisAndSignComeFromTwoDrawsOfRand) {
    std::set<std::pair<int, int>> directions;
    for (unsigned seed = 1; seed <= 40; seed++) {
        // Reseeding lets the test replay run_shooters' draws. The first draw picks the axis (even
        // a: y) and the second the sign (even b: negative).
        std::srand(seed);
        int a = std::rand(), b = std::rand();
        double sign = b % 2 == 0 ? -1 : 1;
        vector expected = a % 2 == 0 ? vector(0, 5 * sign, 0) : vector(5 * sign, 0, 0);

        object_list l;
        l.shooter(0, 1, 0.5);
        std::srand(seed);
        run_shooters(l.slots.data());
        EXPECT_DOUBLE_EQ(l.slots[1].vel.x, expected.x) << "seed " << seed;
        EXPECT_DOUBLE_EQ(l.slots[1].vel.y, expected.y) << "seed " << seed;
        // Exactly two draws per shot: the next draw is the sequence's third.
        const int next = std::rand();
        std::srand(seed);
        std::rand();
        std::rand();
        EXPECT_EQ(next, std::rand()) << "seed " << seed;
        directions.insert({int(l.slots[1].vel.x), int(l.slots[1].vel.y)});
    }
    // The seeds 1 to 40 must between them give all four directions.
    EXPECT_EQ(directions.size(), 4u);
}

TEST(Shooters, FullListStillReloads) {
    object_list l;
    for (object& o : l.slots) o.tex = 1;
    l.shooter(10, 1, 0.5);
    // With no free slot the shot is dropped, but the timer still reloads to 2.0 and no other slot
    // changes.
    run_shooters(l.slots.data());
    EXPECT_DOUBLE_EQ(l.slots[10].timer, 2.0);
    for (int i = 0; i < numofobjs; i++)
        if (i != 10) {
            EXPECT_EQ(l.slots[i].tex, 1) << i;
        }
}

TEST(Shooters, SlotsThatAreNotLiveShootersAreSkipped) {
    object_list l;
    l.shooter(0, 1, 0.5).tex = -1;          // dead Shooter
    l.shooter(1, 1, -2.0).kind = kind_finishline;  // live, other kind
    // Row 22 names no weapon row, like row -1 below, so these shooters keep their timers.
    l.shooter(2, 22, 0.5);                  // names no weapon row
    l.shooter(3, -1, -2.0);
    run_shooters(l.slots.data());
    EXPECT_DOUBLE_EQ(l.slots[0].timer, 0.5);
    EXPECT_DOUBLE_EQ(l.slots[1].timer, -2.0);
    EXPECT_DOUBLE_EQ(l.slots[2].timer, 0.5);
    EXPECT_DOUBLE_EQ(l.slots[3].timer, -2.0);
    // Slots 1, 2 and 3 are live and no projectile is added.
    EXPECT_EQ(l.live(), 3);
}

TEST(Shooters, EveryDueShooterFiresInOnePass) {
    object_list l;
    l.shooter(0, 4, 0.2);
    l.shooter(1, 9, 0.9);
    run_shooters(l.slots.data());
    // Shooters fire in slot order, so row 4's projectile takes slot 2 and row 9's takes slot 3,
    // with param 200 and speed 4.
    EXPECT_EQ(l.slots[2].tex, 59);
    EXPECT_EQ(l.slots[3].tex, 44);
    EXPECT_EQ(l.slots[3].param, 200);
    EXPECT_DOUBLE_EQ(l.slots[3].vel.v_mag(), 4.0);
    EXPECT_DOUBLE_EQ(l.slots[1].timer, 11.0);
}

TEST(NewObject, WritesItsArgumentsIntoTheFirstFreeSlot) {
    std::vector<object> list(numofobjs);
    for (int i = 0; i < 5; i++) list[i].tex = 0;
    list[5].holder = 3;
    // Whatever the arguments, ival comes out -1 and holder -1. Slot 5 is held, so slot 6 is used.
    newobject(list.data(), 9, vector(1, 2, 3), vector(4, 5, 6), 11, 7, false, 0.25, 4, 2.5, true);
    const object& o = list[6];
    EXPECT_EQ(o.tex, 9);
    EXPECT_DOUBLE_EQ(o.pos.z, 3);
    EXPECT_DOUBLE_EQ(o.vel.y, 5);
    EXPECT_EQ(o.param, 11);
    EXPECT_EQ(o.weapon, 7);
    EXPECT_EQ(o.ival, -1);
    EXPECT_DOUBLE_EQ(o.timer, 0.25);
    EXPECT_EQ(o.source, 4);
    EXPECT_DOUBLE_EQ(o.factor, 2.5);
    EXPECT_TRUE(o.marked);
    EXPECT_EQ(o.holder, -1);
    EXPECT_EQ(list[5].tex, -1);
    EXPECT_EQ(list[7].tex, -1);
}
