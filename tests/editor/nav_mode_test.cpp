// Nav point mode through whole editor frames: placing with type and links,
// removal, the link keys, the status texts and the drawing of the route.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editor/nav_mode.h"
#include "editor_fixture.h"

using namespace kzx7;

namespace {

struct NavMode : EditorTest {
    level& lvl = s->doc.lvl;
    void SetUp() override {
        EditorTest::SetUp();
        ed.tap(KEY_3);
        EXPECT_EQ(s->view.mode, mode_nav);
    }
    std::array<int, 4> links(int i) const {
        const int* n = lvl.navs[i].next;
        return {n[0], n[1], n[2], n[3]};
    }
    // The four "Next pt" lines and "Number" as the shown frame has them.
    bool shows_status(int number, int n1, int n2, int n3, int n4) {
        ed.frame();
        bool ok = ed.shows("Number:" + std::to_string(number), 1, 11);
        const int values[] = {n1, n2, n3, n4};
        for (int k = 0; k < 4; k++)
            ok = ok && ed.shows("Next pt " + std::to_string(k + 1) + ":" + std::to_string(values[k]), 1,
                                21 + 10 * k);
        return ok;
    }
};

using links4 = std::array<int, 4>;

TEST_F(NavMode, EachPointLinksBackToThePreviousOneByDefault) {
    EXPECT_TRUE(shows_status(0, -1, -1, -1, -1));
    ed.click(22, 23);
    ed.click(24, 23);
    ed.click(24, 26);
    ASSERT_EQ(lvl.nav_count, 3);
    EXPECT_EQ(links(0), (links4{-1, -1, -1, -1}));
    EXPECT_EQ(links(1), (links4{0, 0, -1, -1}));
    EXPECT_EQ(links(2), (links4{1, 1, -1, -1}));
    for (int i = 0; i < 3; i++) EXPECT_EQ(lvl.navs[i].type, 0);
    EXPECT_EQ(lvl.navs[2].pos.x, 24);
    EXPECT_EQ(lvl.navs[2].pos.y, 26);
    EXPECT_EQ(lvl.navs[2].pos.z, 0);
    EXPECT_EQ(lvl.navs[3].type, -1);
    EXPECT_TRUE(shows_status(3, 2, 2, -1, -1));
    EXPECT_TRUE(ed.shows("T:Normal", 1, 1));
    // The route is drawn: point 1 at (24, 23) is linked to point 0 at (22, 23).
    EXPECT_EQ(getpixel(ed.shown, 250, 165), Cgreen);
    // No preview box in this mode: its white outline is missing.
    EXPECT_NE(getpixel(ed.shown, 100, 80), Cwhite);
    EXPECT_NE(getpixel(ed.shown, 80, 100), Cwhite);
    save_for_review(ed.shown, "nav_mode_three_points");
}

TEST_F(NavMode, LinkKeysSetTheThirdAndFourthLinks) {
    ed.tap(KEY_P);
    EXPECT_TRUE(shows_status(0, -1, -1, 0, -1));
    ed.click(26, 26);
    EXPECT_EQ(links(0), (links4{-1, -1, 0, -1}));
    // The keys of the group, held: each acts once; O and U stop at 0.
    struct step {
        int key, sel3, sel4;
    };
    const step steps[] = {{KEY_I, 1, 1}, {KEY_I, 1, 2}, {KEY_O, 0, 2}, {KEY_O, 0, 2},
                          {KEY_U, 0, 1}, {KEY_U, 0, 0}, {KEY_U, 0, 0}, {KEY_P, 1, 0}};
    for (const step& st : steps) {
        press(st.key);
        for (int i = 0; i < 3; i++) ed.frame();
        release(st.key);
        ed.frame();
        EXPECT_EQ(s->selection.sel3, st.sel3) << "key " << st.key;
        EXPECT_EQ(s->selection.sel4, st.sel4) << "key " << st.key;
    }
    // One key of the group held blocks the others; other groups still act.
    press(KEY_P);
    ed.frame();
    press(KEY_I);
    press(KEY_PGUP);
    ed.frame();
    EXPECT_EQ(s->selection.sel3, 2);
    EXPECT_EQ(s->selection.sel4, 0);
    EXPECT_EQ(s->selection.sel1, 2);
}

TEST_F(NavMode, TypeComesFromTheHeightWithItsLabel) {
    const struct {
        int height, type;
        const char* label;
    } cases[] = {{10, 0, "T:Normal"}, {20, 1, "T:Guardpt"}, {30, 2, "T:Return Route Start"}, {50, 4, nullptr}};
    int n = 0;
    for (const auto& c : cases) {
        s->selection.cur_height = c.height;
        ed.click(20 + 2 * n, 22);
        EXPECT_EQ(lvl.navs[n++].type, c.type) << c.height;
        ed.frame();
        if (c.label)
            EXPECT_TRUE(ed.shows(c.label, 1, 1)) << c.height;
        else
            EXPECT_TRUE(ed.blank(1, 1, 21)) << c.height;
    }
}

TEST_F(NavMode, RemovalLowersTheCountersAndFreesTheEntriesAbove) {
    ed.click(21, 22);
    ed.click(23, 22);
    ed.click(-40, 3, 2);  // the mouse position plays no part
    ASSERT_EQ(lvl.nav_count, 1);
    EXPECT_TRUE(shows_status(1, 0, 0, -1, -1));
    EXPECT_EQ(lvl.navs[1].type, -1);
    // Only the type is reset: the freed entry keeps its position and links.
    EXPECT_EQ(lvl.navs[1].pos.x, 23);
    EXPECT_EQ(links(1), (links4{0, 0, -1, -1}));
    for (int i = 1; i < nav_block_size; i++) EXPECT_EQ(lvl.navs[i].type, -1);

    ed.click(0, 0, 2);
    EXPECT_EQ(lvl.nav_count, 0);
    EXPECT_EQ(s->selection.sel1, 0);
    EXPECT_EQ(s->selection.sel2, 0);
    // With nothing to remove a right click changes nothing and stays armed.
    ed.point_at(5, 5);
    mouse_b = 2;
    ed.frame();
    EXPECT_EQ(lvl.nav_count, 0);
    EXPECT_EQ(s->selection.sel1, 0);
    EXPECT_TRUE(s->latches.mouse);
    mouse_b = 3;  // a left press while the right is still held acts
    ed.frame();
    EXPECT_EQ(lvl.nav_count, 1);
    mouse_b = 0;
    ed.frame();
    EXPECT_TRUE(shows_status(1, 0, 0, -1, -1));
}

TEST_F(NavMode, LinksBelowZeroAreStoredAndDrawNothing) {
    ed.click(22, 22);
    ed.tap(KEY_PGDN);
    ed.click(0, 0, 2);
    EXPECT_EQ(s->selection.sel1, -1);
    EXPECT_TRUE(shows_status(0, -2, -1, -1, -1));
    ed.click(25, 23);
    EXPECT_EQ(links(0), (links4{-2, -1, -1, -1}));
    ed.frame();
    EXPECT_EQ(count_colour(ed.shown, 0, 0, 639, 479, Cgreen), 0);
    // PgDn does not take sel1 below 0 itself.
    s->selection.sel1 = 0;
    ed.tap(KEY_PGDN);
    EXPECT_EQ(s->selection.sel1, 0);
}

TEST_F(NavMode, HeldButtonPlacesOnce) {
    ed.point_at(26, 24);
    mouse_b = 1;
    for (int i = 0; i < 4; i++) ed.frame();
    EXPECT_EQ(lvl.nav_count, 1);
    mouse_b = 0;
    ed.frame();
    mouse_b = 1;
    ed.frame();
    EXPECT_EQ(lvl.nav_count, 2);
}

TEST_F(NavMode, FullBlockIgnoresFurtherClicks) {
    for (int i = 0; i < nav_block_size; i++) ed.click(i % 10, i / 10);
    ASSERT_EQ(lvl.nav_count, nav_block_size);
    EXPECT_EQ(s->selection.sel1, 50);
    const int objects_before = lvl.object_count;
    ed.click(40, 40);
    EXPECT_EQ(lvl.nav_count, nav_block_size);
    EXPECT_EQ(s->selection.sel1, 50);
    EXPECT_EQ(s->selection.sel2, 50);
    EXPECT_EQ(lvl.navs[49].pos.x, 9);
    EXPECT_EQ(lvl.navs[49].pos.y, 4);
    EXPECT_EQ(lvl.object_count, objects_before);
    ed.frame();  // every link of the full route names an entry; 50 would not and draws nothing
    ed.click(0, 0, 2);
    EXPECT_EQ(lvl.nav_count, nav_block_size - 1);
}

TEST_F(NavMode, PlacingPointsMovesTheAmountAndKindOfObjectMode) {
    ed.click(22, 22);
    ed.tap(KEY_2);
    ed.frame();
    EXPECT_TRUE(ed.shows("Amnt:1", 110, 10));
    EXPECT_TRUE(ed.shows("S:Warp In", 110, 20));
    // Nav points show in Object mode too, without the nav status.
    EXPECT_GT(count_colour(ed.shown, 185, 105, 205, 125, Cred), 0);
    EXPECT_TRUE(ed.blank(1, 51, 12));
}

}  // namespace
