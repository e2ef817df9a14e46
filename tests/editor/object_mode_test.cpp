// Object mode through whole editor frames: placing, warp pairs, removal,
// the mouse latch, the amount and kind keys and the status texts.
#include <gtest/gtest.h>

#include "editor/object_mode.h"
#include "editor_fixture.h"

using namespace kzx7;

namespace {

struct ObjectMode : EditorTest {
    level& lvl = s->doc.lvl;
    void SetUp() override {
        EditorTest::SetUp();
        // Every test starts here, after KEY_2 has put the editor into object mode; the EXPECT only
        // checks that switch.
        ed.tap(KEY_2);
        EXPECT_EQ(s->view.mode, mode_object);
    }
};

// Each selection field lands in one field of the new object: sel1 goes to amount, sel2 to kind and
// cur_texture to tex. The click's cell becomes pos, so clicking (30, 20) gives pos (30, 20, 0).
TEST_F(ObjectMode, PlacesAnObjectFromTheSelection) {
    s->selection.cur_height = 10;
    s->selection.sel1 = 3;
    s->selection.sel2 = 2;
    s->selection.cur_texture = 4;
    ed.click(30, 20);
    ASSERT_EQ(lvl.object_count, 1);
    const object& o = lvl.objects[0];
    EXPECT_EQ(o.pos.x, 30);
    EXPECT_EQ(o.pos.y, 20);
    EXPECT_EQ(o.pos.z, 0);
    EXPECT_EQ(o.vel.x, 0);
    EXPECT_EQ(o.ival, -1);
    EXPECT_EQ(o.amount, 3);
    EXPECT_EQ(o.kind, 2);
    EXPECT_EQ(o.tex, 4);
    EXPECT_EQ(o.factor, 1.0);
    EXPECT_EQ(o.param, 0);  // not written: the fresh slot's default
    EXPECT_FALSE(s->doc.warp_end_pending);
    ed.frame();
    EXPECT_TRUE(ed.shows("Number:1", 10, 115));
    EXPECT_TRUE(ed.shows("Amnt:3", 110, 10));
    EXPECT_TRUE(ed.shows("S:Shooter", 110, 20));
    EXPECT_TRUE(ed.shows_over_picture("i:-1", 1, 1));
}

// Height sets ival, and kind sets z. In all four rows ival equals height / 10 - 2, so height 50
// gives 3 and height 10 gives -1. Kind 1 gives z 2.0, while kinds 0 and 8 give 0.0.
TEST_F(ObjectMode, IvalAndHeightFollowTheSelection) {
    const struct {
        int height, sel2;
        double z;
        int ival;
    } cases[] = {{20, 1, 2.0, 0}, {30, 0, 0.0, 1}, {10, 1, 2.0, -1}, {50, 8, 0.0, 3}};
    int n = 0;
    for (const auto& c : cases) {
        s->selection.cur_height = c.height;
        s->selection.sel2 = c.sel2;
        // Moving x by n puts each click on its own cell. Objects are appended in order, so
        // objects[n] is the one just placed.
        ed.click(20 + n, 22);
        const object& o = lvl.objects[n++];
        EXPECT_EQ(o.pos.z, c.z) << "kind " << c.sel2;
        EXPECT_EQ(o.ival, c.ival) << "height " << c.height;
        ed.frame();
        EXPECT_TRUE(ed.shows_over_picture("i:" + std::to_string(c.ival), 1, 1)) << c.height;
    }
    EXPECT_EQ(lvl.object_count, 4);
}

TEST_F(ObjectMode, WarpPointTakesItsEndFromTheNextLeftClick) {
    // sel1 is stored as the warp point's amount only until the next left click overwrites it.
    s->selection.sel1 = 5;
    s->selection.sel2 = kind_warp_point;
    ed.click(10, 12);
    ASSERT_TRUE(s->doc.warp_end_pending);
    EXPECT_EQ(lvl.objects[0].amount, 5);
    ed.frame();
    EXPECT_TRUE(ed.shows("Place Warp End", 110, 20));
    // Scrolling, switching modes and keys in between do not end the wait.
    ed.tap(KEY_RIGHT);
    ed.tap(KEY_3);
    ed.tap(KEY_PGUP);
    ed.tap(KEY_2);
    ASSERT_TRUE(s->doc.warp_end_pending);
    // This click adds no object: its x goes to param and its y to amount of the waiting warp
    // point, and pos stays (10, 12).
    ed.click(40, 41);
    ASSERT_EQ(lvl.object_count, 1);
    EXPECT_EQ(lvl.objects[0].kind, kind_warp_point);
    EXPECT_EQ(lvl.objects[0].param, 40);
    EXPECT_EQ(lvl.objects[0].amount, 41);
    EXPECT_EQ(lvl.objects[0].pos.x, 10);
    EXPECT_EQ(lvl.objects[0].pos.y, 12);
    EXPECT_FALSE(s->doc.warp_end_pending);
    ed.frame();
    EXPECT_TRUE(ed.shows("Number:1", 10, 115));
    EXPECT_TRUE(ed.shows("S:Warp Point", 110, 20));

    // A slot used again keeps the fields placing does not write.
    ed.click(0, 0, 2);
    // The KEY_PGUP tap above raised sel1 from 5 to 6, so the shooter placed in slot 0 gets amount
    // 6. It keeps param 40 because placing never writes param.
    s->selection.sel2 = kind_shooter;
    ed.click(7, 7);
    EXPECT_EQ(lvl.objects[0].param, 40);
    EXPECT_EQ(lvl.objects[0].amount, 6);
    EXPECT_FALSE(s->doc.warp_end_pending);
}

// The removed slot reads param 0 because no warp end was ever written into it. Its tex -1 is what
// removal leaves in an empty slot.
TEST_F(ObjectMode, WarpEndWithNoObjectLeftWritesNothing) {
    s->selection.sel2 = kind_warp_point;
    ed.click(10, 12);
    ed.click(3, 3, 2);  // removes the Warp Point; the wait stays
    ASSERT_EQ(lvl.object_count, 0);
    ASSERT_TRUE(s->doc.warp_end_pending);
    ed.click(40, 41);
    EXPECT_FALSE(s->doc.warp_end_pending);
    EXPECT_EQ(lvl.object_count, 0);
    EXPECT_EQ(lvl.objects[0].param, 0);
    EXPECT_EQ(lvl.objects[0].tex, -1);
}

// The waiting end is given to whatever object is last when the click comes. After the warp point
// is removed, that is the plain object at (1, 1).
TEST_F(ObjectMode, WarpEndGoesToTheCurrentLastObject) {
    ed.click(1, 1);
    s->selection.sel2 = kind_warp_point;
    ed.click(10, 12);
    ed.click(3, 3, 2);
    ed.click(44, 45);
    ASSERT_EQ(lvl.object_count, 1);
    EXPECT_EQ(lvl.objects[0].param, 44);
    EXPECT_EQ(lvl.objects[0].amount, 45);
}

// A placing press disarms the mouse latch. Only a frame with mouse_b at 0 arms it again, so
// holding or adding the right button places nothing more.
TEST_F(ObjectMode, HeldButtonPlacesOnceUntilBothButtonsAreUp) {
    ed.point_at(26, 25);
    mouse_b = 1;
    for (int i = 0; i < 5; i++) ed.frame();
    EXPECT_EQ(lvl.object_count, 1);
    // Adding the right button while the left is held does nothing either.
    mouse_b = 3;
    ed.frame();
    EXPECT_EQ(lvl.object_count, 1);
    mouse_b = 2;  // left released, right still down: still disarmed
    ed.frame();
    EXPECT_EQ(lvl.object_count, 1);
    mouse_b = 0;
    // This frame, with both buttons up, re-arms the latch, so the next press at (27, 25) places
    // the second object.
    ed.frame();
    ed.point_at(27, 25);
    mouse_b = 1;
    ed.frame();
    EXPECT_EQ(lvl.object_count, 2);
    EXPECT_EQ(lvl.objects[1].pos.x, 27);
}

TEST_F(ObjectMode, RightClickRemovesTheLastObjectWhereverTheMouseIs) {
    for (int x : {20, 21, 22}) ed.click(x, 24);
    ASSERT_EQ(lvl.object_count, 3);
    // Right clicks ignore the mouse position: this one is off the grid yet still removes
    // objects[2].
    ed.click(-30, 100, 2);
    ed.click(22, 24, 2);
    EXPECT_EQ(lvl.object_count, 1);
    EXPECT_EQ(lvl.objects[0].pos.x, 20);
    EXPECT_GE(lvl.objects[0].tex, 0);
    // Every slot above the count must read tex -1, the marker of an empty slot.
    for (int i = 1; i < level_object_slots; i++) EXPECT_EQ(lvl.objects[i].tex, -1) << i;
    ed.frame();
    EXPECT_TRUE(ed.shows("Number:1", 10, 115));
}

// With nothing to remove, a right press does not disarm the latch. The left button added in the
// next frame therefore places at once.
TEST_F(ObjectMode, RightClickWithNoObjectsLeavesTheLatchArmed) {
    ed.point_at(26, 25);
    mouse_b = 2;
    ed.frame();
    EXPECT_EQ(lvl.object_count, 0);
    EXPECT_TRUE(s->latches.mouse);
    // Still holding the right button, a left press acts at once.
    mouse_b = 3;
    ed.frame();
    EXPECT_EQ(lvl.object_count, 1);
}

// Kind 10 is stored even though it has no label. object_kind_label returns nullptr for it and for
// -1, and the status line at (110, 20) stays blank.
TEST_F(ObjectMode, KindWithoutLabelIsStoredAndShowsNoLabel) {
    s->selection.sel2 = 10;
    ed.click(26, 26);
    EXPECT_EQ(lvl.objects[0].kind, 10);
    EXPECT_FALSE(s->doc.warp_end_pending);
    ed.frame();
    EXPECT_TRUE(ed.blank(110, 20, 16));
    EXPECT_EQ(object_kind_label(-1), nullptr);
    EXPECT_EQ(object_kind_label(10), nullptr);
    EXPECT_STREQ(object_kind_label(0), "S:None");
}

TEST_F(ObjectMode, ClicksBesideTheGridArePlacedAsTheyAre) {
    // Positions off the grid are stored without clamping.
    ed.click(-3, 60);
    ASSERT_EQ(lvl.object_count, 1);
    EXPECT_EQ(lvl.objects[0].pos.x, -2);  // truncation toward zero: -2.5 cells gives -2
    EXPECT_EQ(lvl.objects[0].pos.y, 60);
}

TEST_F(ObjectMode, HundredthObjectFillsTheListAndMoreClicksAreIgnored) {
    // i % 10 and i / 10 put the 100 objects on a 10 by 10 block, so objects[99] sits at (9, 9).
    for (int i = 0; i < level_object_slots; i++) ed.click(i % 10, i / 10);
    ASSERT_EQ(lvl.object_count, level_object_slots);
    const int nav_type_before = lvl.navs[0].type;
    // With the list full, this click changes neither the last object nor navs[0].
    ed.click(45, 45);
    EXPECT_EQ(lvl.object_count, level_object_slots);
    EXPECT_EQ(lvl.objects[99].pos.x, 9);
    EXPECT_EQ(lvl.objects[99].pos.y, 9);
    EXPECT_EQ(lvl.navs[0].type, nav_type_before);
    // A right click still works on a full list and frees one slot.
    ed.click(0, 0, 2);
    EXPECT_EQ(lvl.object_count, level_object_slots - 1);
}

TEST_F(ObjectMode, AmountAndKindKeysActOncePerPressInEveryMode) {
    struct step {
        int key, sel1, sel2;
    };
    // sel1 and sel2 both stop at 0, so PGDN and STOP at 0 change nothing. PGUP and PGDN step sel1
    // by one, and COMMA and STOP step sel2.
    const step steps[] = {
        {KEY_PGDN, 0, 0},  {KEY_STOP, 0, 0}, {KEY_PGUP, 1, 0}, {KEY_PGUP, 2, 0},
        {KEY_COMMA, 2, 1}, {KEY_PGDN, 1, 1}, {KEY_STOP, 1, 0},
    };
    for (int mode_key : {KEY_1, KEY_2, KEY_3}) {
        // Both selections are reset for each mode, so the same table holds in every mode.
        s->selection.sel1 = s->selection.sel2 = 0;
        ed.tap(mode_key);
        for (const step& st : steps) {
            press(st.key);
            for (int i = 0; i < 3; i++) ed.frame();  // held: acts once
            release(st.key);
            ed.frame();
            EXPECT_EQ(s->selection.sel1, st.sel1) << "key " << st.key << " mode key " << mode_key;
            EXPECT_EQ(s->selection.sel2, st.sel2) << "key " << st.key << " mode key " << mode_key;
        }
    }
    // While one key of the group is held, another does nothing.
    press(KEY_PGUP);
    ed.frame();
    press(KEY_COMMA);
    ed.frame();
    EXPECT_EQ(s->selection.sel1, 2);
    // COMMA went down while PGUP was still held, so sel2 stays 0.
    EXPECT_EQ(s->selection.sel2, 0);
    release(KEY_PGUP);
    release(KEY_COMMA);
    ed.frame();
    // Two keys going down in one frame both act.
    press(KEY_PGUP);
    press(KEY_COMMA);
    ed.frame();
    EXPECT_EQ(s->selection.sel1, 3);
    EXPECT_EQ(s->selection.sel2, 1);
}

TEST_F(ObjectMode, MarkersShowInEveryModeAndStatusOnlyInObjectMode) {
    // Kind 3 is labelled S:Checkpoint, and that label is checked below.
    s->selection.sel2 = 3;
    s->selection.cur_texture = 17;
    ed.click(26, 25);
    ed.frame();
    // The object's square over cell (26, 25) and the combatant ring in (25, 25).
    const int ring = count_colour(ed.shown, 335, 255, 355, 275, Cblue);
    EXPECT_GT(ring, 0);
    EXPECT_TRUE(ed.shows("S:Checkpoint", 110, 20));
    BITMAP* object_mode_frame = make_bitmap();
    blit(ed.shown, object_mode_frame, 370, 240, 370, 240, 50, 50);
    // Outside object mode, the kind status and the Number text must vanish. The ring count and
    // every pixel of the object's square must stay the same.
    ed.tap(KEY_3);
    ed.frame();
    EXPECT_TRUE(ed.blank(110, 20, 16));
    EXPECT_TRUE(ed.blank(10, 115, 9));
    EXPECT_EQ(count_colour(ed.shown, 335, 255, 355, 275, Cblue), ring);
    bool same_square = true;
    for (int y = 240; y < 290; y++)
        for (int x = 370; x < 420; x++)
            if (getpixel(ed.shown, x, y) != getpixel(object_mode_frame, x, y)) same_square = false;
    EXPECT_TRUE(same_square);
    save_for_review(ed.shown, "object_mode_frame_nav_mode");
    destroy_bitmap(object_mode_frame);
}

}  // namespace
