// The editor's frame: start-up state, overlay, latches, scrolling, the cell
// under the mouse, mode keys and Esc.
#include <gtest/gtest.h>

#include "editor/editor_frame.h"
#include "editor/level_io.h"
#include "editor/mouse_cell.h"
#include "editor_fixture.h"

using namespace kzx7;

namespace {

TEST_F(EditorTest, StartUpState) {
    EXPECT_EQ(s->view.center.x, 25);
    EXPECT_EQ(s->view.center.y, 25);
    EXPECT_EQ(s->view.mode, mode_map);
    EXPECT_EQ(s->selection.cur_texture, 0);
    EXPECT_EQ(s->selection.cur_height, 10);
    EXPECT_EQ(s->doc.lvl.name, "None");
    EXPECT_EQ(s->doc.lvl.header_value, 0);
    int walls = 0;
    for (int x = 0; x < 50; x++)
        for (int y = 0; y < 50; y++) walls += s->doc.lvl.grid[x][y].height > 0;
    EXPECT_EQ(walls, 4);
    EXPECT_EQ(s->doc.lvl.grid[28][25].code, 256);
    EXPECT_EQ(s->doc.lvl.grid[28][26].height, 10);
    EXPECT_EQ(s->doc.lvl.grid[28][28].code, 257);
    EXPECT_EQ(s->doc.lvl.grid[28][29].height, 30);
}

TEST_F(EditorTest, OverlayShowsHelpTitleAndCursor) {
    mouse_x = 300;
    mouse_y = 300;
    frame();
    // Text pixels of the help line and the title, in their colours.
    EXPECT_GT(count_colour(shown, 10, 105, 10 + 29 * 8, 112, Cwhite), 100);
    EXPECT_GT(count_colour(shown, 500, 10, 500 + 17 * 8, 17, Cteal), 100);
    EXPECT_EQ(count_colour(shown, 0, 0, 639, 479, Cteal), count_colour(shown, 500, 10, 640, 17, Cteal));
    // The cursor circle of radius 20 around the mouse.
    EXPECT_EQ(getpixel(shown, 320, 300), Cwhite);
    EXPECT_EQ(getpixel(shown, 280, 300), Cwhite);
    EXPECT_EQ(getpixel(shown, 300, 320), Cwhite);
    EXPECT_EQ(getpixel(shown, 300, 300), 0);
    // The back buffer is cleared after it is shown.
    EXPECT_EQ(count_colour(back, 0, 0, 639, 479, 0), 640 * 480);
}

TEST_F(EditorTest, ScrollLatchActsOncePerPress) {
    struct Step {
        std::vector<int> down;
        double x, y;  // view centre after the frame
    } steps[] = {
        {{KEY_RIGHT}, 26, 25},              // press
        {{KEY_RIGHT}, 26, 25},              // held: nothing more
        {{KEY_RIGHT, KEY_LEFT}, 26, 25},    // a second key of the held group does nothing
        {{}, 26, 25},                       // all up: armed again
        {{KEY_UP, KEY_LEFT}, 25, 24},       // two keys in one frame both act
        {{}, 25, 24},
        {{KEY_LEFT, KEY_RIGHT}, 25, 24},    // opposite keys cancel
        {{}, 25, 24},
        {{KEY_DOWN}, 25, 25},
    };
    int n = 0;
    for (const Step& st : steps) {
        reset_input(600, 460);
        for (int k : st.down) press(k);
        frame();
        EXPECT_EQ(s->view.center.x, st.x) << "step " << n;
        EXPECT_EQ(s->view.center.y, st.y) << "step " << n;
        n++;
    }
}

TEST(MouseCell, TruncatesTowardZero) {
    struct Case {
        int mx, my;
        double vx, vy;
        int cx, cy;
    } cases[] = {
        {320, 240, 25, 25, 25, 25},
        {369, 289, 25, 25, 25, 25},
        {370, 290, 25, 25, 26, 26},
        {319, 239, 25, 25, 24, 24},
        {271, 191, 0, 0, 0, 0},      // the band left of column 0 (and above row 0)
        {270, 190, 0, 0, -1, -1},    // a whole cell to the left
        {320, 240, 10, 40, 10, 40},
        {0, 0, 25, 25, 18, 20},
    };
    for (const Case& c : cases) {
        grid_cell cell = cell_under(c.mx, c.my, vector(c.vx, c.vy, 0));
        EXPECT_EQ(cell.x, c.cx) << c.mx << "," << c.my;
        EXPECT_EQ(cell.y, c.cy) << c.mx << "," << c.my;
    }
}

TEST_F(EditorTest, ModeKeysLastOneWins) {
    press(KEY_2);
    frame();
    EXPECT_EQ(s->view.mode, mode_object);
    press(KEY_1);
    press(KEY_3);
    frame();
    EXPECT_EQ(s->view.mode, mode_nav);
    reset_input();
    press(KEY_1);
    frame();
    EXPECT_EQ(s->view.mode, mode_map);
}

TEST_F(EditorTest, EscEndsTheLoopAtTheFrameEnd) {
    EXPECT_TRUE(frame());
    press(KEY_ESC);
    press(KEY_RIGHT);
    EXPECT_FALSE(frame());
    EXPECT_EQ(s->view.center.x, 26);  // the frame's keys still acted
}

TEST_F(EditorTest, PresetCellsShowInColumn28) {
    frame();
    // Column 28 is three cells right of the centre: squares from x 470.
    EXPECT_LT(count_colour(shown, 470, 250, 519, 289, 0), 50 * 40);
    EXPECT_LT(count_colour(shown, 470, 390, 519, 439, 0), 50 * 50);
    EXPECT_EQ(count_colour(shown, 470, 340, 519, 389, 0), 50 * 50);  // [28][27] is empty
}

}  // namespace

namespace {

TEST_F(EditorTest, FailedLoadIsNoticedOnScreen) {
    frame();
    EXPECT_EQ(count_colour(shown, 0, 460, 639, 479, Cyellow), 0);
    level before = s->doc.lvl;
    EXPECT_FALSE(load_editor_level(s->doc, s->notice, "no-such-folder/kzx7.map"));
    frame();
    EXPECT_GT(count_colour(shown, 10, 466, 400, 473, Cyellow), 50);
    EXPECT_EQ(s->doc.lvl.object_count, before.object_count);
    EXPECT_EQ(s->doc.lvl.grid[28][25].code, before.grid[28][25].code);
}

}  // namespace
