// The view's keys and the wheel: zooming with - and = about the centre and
// with Ctrl+wheel about the pointer, scrolling with the wheel, the layout
// aids on L, the kind list on K; and that the mouse acts on the cell the
// title names at every zoom.
#include "editor/view_keys.h"

#include <gtest/gtest.h>

#include "editor/editor_title.h"
#include "editor/level_overview.h"
#include "editor/mouse_cell.h"
#include "editor_fixture.h"
#include "model/texture_numbers.h"
#include "topview/kind_list.h"
#include "topview/layout_aids.h"

using namespace kzx7;

namespace {

class ViewKeys : public EditorTest {
protected:
    // The wheel's position is a global, so it is zeroed and read once first. Otherwise the first
    // notch would be measured from whatever value a previous test left.
    void SetUp() override {
        EditorTest::SetUp();
        mouse_z = 0;
        frame();  // the wheel's position is read once before it counts
    }
    void TearDown() override { mouse_z = 0; }
    // The held keys are down only for the frame that reads the notch. They are let go and one more
    // frame is run, so no modifier carries into the next step.
    void notches(int n, std::initializer_list<int> held = {}) {
        for (int k : held) press(k);
        mouse_z += n;
        frame();
        for (int k : held) release(k);
        frame();
    }
    // Uses the view's current centre and zoom, so the result changes after each zoom or scroll.
    grid_cell under_pointer() const { return cell_under(mouse_x, mouse_y, s->view.center, s->view.zoom); }
};

TEST_F(ViewKeys, MinusAndEqualsStepThroughTheZoomsAboutTheCentre) {
    s->view.center = vector(31, 12, 0);
    // The zoom starts at 50 pixels a cell, then goes to 25 and 9. A third minus stays at 9, the
    // farthest zoom.
    const int expected_out[] = {25, 9, 9};
    for (int z : expected_out) {
        // Holding the key for 3 frames still steps the zoom only once.
        ed.hold({KEY_MINUS}, 3);  // held: once
        EXPECT_EQ(s->view.zoom, z);
    }
    ed.hold({KEY_EQUALS});
    EXPECT_EQ(s->view.zoom, 25);
    ed.hold({KEY_EQUALS});
    ed.hold({KEY_EQUALS});
    EXPECT_EQ(s->view.zoom, 50);
    EXPECT_EQ(s->view.center.x, 31);
    EXPECT_EQ(s->view.center.y, 12);
}

TEST_F(ViewKeys, CtrlWheelKeepsTheCellUnderThePointerWithinACell) {
    const int pointers[][2] = {{5, 5}, {634, 474}, {320, 240}, {100, 400}, {571, 33}};
    for (const auto& p : pointers)
        for (const int notch : {-1, -1, 1, 1}) {  // out to 25 and 9, back in
            mouse_x = p[0];
            mouse_y = p[1];
            const int zoom_before = s->view.zoom;
            const grid_cell before = under_pointer();
            notches(notch, {KEY_LCONTROL});
            SCOPED_TRACE(testing::Message()
                         << "pointer " << p[0] << ", " << p[1] << ", " << zoom_before << " to " << s->view.zoom);
            EXPECT_NE(s->view.zoom, zoom_before);
            const grid_cell after = under_pointer();
            // The centre moves only by whole cells, so the cell under the pointer may drift by one
            // cell but no more.
            EXPECT_LE(std::abs(after.x - before.x), 1);
            EXPECT_LE(std::abs(after.y - before.y), 1);
            EXPECT_EQ(s->view.center.x, static_cast<int>(s->view.center.x)) << "whole cells";
        }
    EXPECT_EQ(s->view.zoom, 50);
    notches(3, {KEY_RCONTROL});
    EXPECT_EQ(s->view.zoom, 50) << "no closer than 50";
}

// The centre starts at 25, 25. A notch up moves y to 24; three down move it to 27; with Shift, two
// notches move x from 25 to 23 and one back moves it to 24.
TEST_F(ViewKeys, TheWheelScrollsACellANotchAndShiftSideways) {
    notches(1);
    EXPECT_EQ(s->view.center.y, 24) << "up";
    notches(-3);
    EXPECT_EQ(s->view.center.y, 27) << "three notches down";
    notches(2, {KEY_LSHIFT});
    EXPECT_EQ(s->view.center.x, 23) << "left";
    notches(-1, {KEY_RSHIFT});
    EXPECT_EQ(s->view.center.x, 24) << "right";
    EXPECT_EQ(s->view.center.y, 27);
    EXPECT_EQ(s->view.zoom, 50);
}

TEST_F(ViewKeys, AMiddleButtonDragMovesTheLevelWithThePointerByWholeCells) {
    s->view.zoom = 25;
    mouse_x = 300;
    mouse_y = 200;
    // The value 4 in mouse_b is the middle button.
    mouse_b = 4;
    frame();
    struct step {
        int x, y;
        double cx, cy;
    };
    // Right 24 pixels: not yet a cell; 26: one; back left 60 from there: two the other way.
    for (const step& st : {step{324, 200, 25, 25}, step{326, 200, 24, 25}, step{266, 251, 26, 23}}) {
        mouse_x = st.x;
        mouse_y = st.y;
        frame();
        EXPECT_EQ(s->view.center.x, st.cx) << st.x << ", " << st.y;
        EXPECT_EQ(s->view.center.y, st.cy) << st.x << ", " << st.y;
    }
    mouse_b = 0;
    frame();
    mouse_x = 500;
    frame();
    EXPECT_EQ(s->view.center.x, 26) << "released: the pointer moves alone";
    EXPECT_EQ(s->doc.lvl.grid[24][25].height, 0) << "the middle button paints nothing";
}

TEST_F(ViewKeys, AtEveryZoomTheMouseActsOnTheCellTheTitleNames) {
    for (const int zoom : {50, 25, 9}) {
        s->view.zoom = zoom;
        for (const auto& c : {grid_cell{22, 27}, grid_cell{25, 25}, grid_cell{27, 23}}) {
            ed.point_at(c.x, c.y);
            // At zoom 50 this adds 24 pixels, and at zoom 9 it adds 3 pixels.
            mouse_x += zoom / 2 - 1;  // the last pixel of the cell's square
            const std::string title = editor_title(*s, false, mouse_x, mouse_y);
            EXPECT_NE(title.find("[" + std::to_string(c.x) + "][" + std::to_string(c.y) + "]"), std::string::npos)
                << title;
            mouse_b = 1;
            frame();
            mouse_b = 0;
            frame();
            EXPECT_GT(s->doc.lvl.grid[c.x][c.y].height, 0) << "zoom " << zoom << ": [" << c.x << "][" << c.y << "]";
            s->doc.lvl.grid[c.x][c.y] = {0, 0};
        }
    }
    // At 9 pixels the whole level: the corners paint too.
    s->view.zoom = 9;
    s->view.center = vector(25, 25, 0);
    ed.click(0, 0);
    ed.click(49, 49);
    EXPECT_GT(s->doc.lvl.grid[0][0].height, 0);
    EXPECT_GT(s->doc.lvl.grid[49][49].height, 0);
}

TEST_F(ViewKeys, ObjectsPointsAndToolsActWhereTheyAreDrawnAtEveryZoom) {
    for (const int zoom : {25, 9}) {
        SCOPED_TRACE(testing::Message() << zoom << " pixels a cell");
        s->view.zoom = zoom;
        ed.tap(KEY_2);
        // Key 2 switches to Object mode, key 3 to Nav point mode and key 1 back to Map mode.
        ed.click(40, 10);  // Object mode: an object on [40][10]
        ASSERT_EQ(s->doc.lvl.object_count, 1);
        EXPECT_EQ(s->doc.lvl.objects[0].pos.x, 40);
        EXPECT_EQ(s->doc.lvl.objects[0].pos.y, 10);
        ed.tap(KEY_3);
        ed.click(12, 44);  // Nav point mode: a point on [12][44]
        ASSERT_EQ(s->doc.lvl.nav_count, 1);
        EXPECT_EQ(s->doc.lvl.navs[0].pos.x, 12);
        EXPECT_EQ(s->doc.lvl.navs[0].pos.y, 44);
        // X and a click on each removes it.
        for (const grid_cell c : {grid_cell{40, 10}, grid_cell{12, 44}}) {
            press(KEY_X);
            ed.click(c.x, c.y);
            release(KEY_X);
            frame();
        }
        EXPECT_EQ(s->doc.lvl.object_count, 0);
        // A removed point is only marked with type -1 and nav_count is not lowered. The test
        // zeroes the count itself so the next zoom's point goes into slot 0 again.
        EXPECT_EQ(s->doc.lvl.navs[0].type, -1);
        s->doc.lvl.nav_count = 0;
        ed.tap(KEY_1);
    }
}

TEST_F(ViewKeys, TheOverviewFramesTheCellsTheZoomedViewShows) {
    // At 25 pixels the view from (25, 25) shows cells 12 .. 37 by 15 .. 34;
    // the overview draws cell [x][y] at (95 + 9 x, 15 + 9 y).
    s->view.zoom = 25;
    ed.park_mouse();
    press(KEY_M);
    frame();
    frame();
    release(KEY_M);
    // These work out to left 203, top 150, right 436 and bottom 329. The window covers cells
    // 12..37 by 15..34, so right and bottom are one pixel before cells 38 and 35.
    const int left = 95 + 9 * 12, top = 15 + 9 * 15, right = 95 + 9 * 38 - 1, bottom = 15 + 9 * 35 - 1;
    EXPECT_EQ(shown->line[200][left], overview_window_colour);
    EXPECT_EQ(shown->line[200][right], overview_window_colour);
    EXPECT_EQ(shown->line[top][300], overview_window_colour);
    EXPECT_EQ(shown->line[bottom][300], overview_window_colour);
    // One cell to the left of the frame's edge, the frame colour must be absent.
    EXPECT_NE(shown->line[200][left - 9], overview_window_colour);
}

TEST_F(ViewKeys, LayoutAidsGoOnAndOffWithLAndOffRestoresTheFrame) {
    ed.park_mouse();
    frame();
    const unsigned long long plain = pixel_hash(shown);
    // Holding L for 3 frames toggles the aids only once.
    ed.hold({KEY_L}, 3);
    EXPECT_TRUE(s->view.layout_aids);
    frame();
    EXPECT_NE(pixel_hash(shown), plain);
    // This is row 380, column 320 of the shown frame.
    EXPECT_EQ(shown->line[380][320], grid_line_colour) << "the left edge of open cell [25][27]";
    ed.hold({KEY_L});
    EXPECT_FALSE(s->view.layout_aids);
    frame();
    EXPECT_EQ(pixel_hash(shown), plain);
}

TEST_F(ViewKeys, TheKindListChoosesAKindAndItsPictureAndTakesEveryKey) {
    const kind_list_layout l = kind_list_placement();
    // The tile's column is kind_ball modulo the column count and its row is the quotient. Adding
    // 20 pixels puts the point inside the tile, past the gap.
    const int x = l.first_left + (kind_ball % l.columns) * (l.tile_width + l.gap) + 20;
    const int y = l.first_top + (kind_ball / l.columns) * (l.tile_height + l.gap) + 20;
    press(KEY_K);
    frame();
    // Keys that act anywhere else do nothing while K is held.
    for (int k : {KEY_RIGHT, KEY_2, KEY_COMMA, KEY_MINUS, KEY_L, KEY_INSERT, KEY_ESC}) {
        press(k);
        // When frame() returns true, the editor goes on. So even Esc, which would otherwise leave,
        // is taken by the list while K is held.
        EXPECT_TRUE(frame()) << "key " << k << " with K held";
        release(k);
        frame();
    }
    mouse_x = x;
    mouse_y = y;
    mouse_b = 1;
    frame();
    mouse_b = 0;
    frame();
    release(KEY_K);
    ed.park_mouse();
    frame();
    EXPECT_EQ(s->selection.sel2, kind_ball);
    EXPECT_EQ(s->selection.cur_texture, object_picture_texture(kind_ball));
    EXPECT_EQ(s->view.center.x, 25);
    EXPECT_EQ(s->view.mode, mode_map);
    EXPECT_EQ(s->view.zoom, 50);
    EXPECT_FALSE(s->view.layout_aids);
    // The click that chose the kind must not reach the map as well.
    EXPECT_EQ(s->doc.lvl.grid[25][25].height, 0) << "the click painted nothing";

    // Kind 0 has no picture: the texture stays.
    s->selection.cur_texture = 5;
    // A point just inside the first tile chooses kind 0. Kind 0 has no picture, so the texture
    // stays 5.
    EXPECT_TRUE(choose_kind_at(s->selection, s->res.texture_total, l.first_left + 1, l.first_top + 1));
    EXPECT_EQ(s->selection.sel2, kind_none);
    EXPECT_EQ(s->selection.cur_texture, 5);
    // A point outside the list chooses nothing and returns false.
    EXPECT_FALSE(choose_kind_at(s->selection, s->res.texture_total, 0, 0));
}

}  // namespace
