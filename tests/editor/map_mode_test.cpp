// Map mode: the texture and height keys, painting and clearing, the preview box.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "model/datafile_items.h"

using namespace kzx7;

namespace {

// Between cases, input is reset and an idle frame runs. This frees the key latch, so each case's
// keys act as a fresh press. The cases show texture limits of 0 and 176 and heights moving in
// steps of 10 between 10 and 1000.
TEST_F(EditorTest, TextureAndHeightKeys) {
    struct Case {
        int texture, height;      // before
        std::vector<int> keys;    // pressed together in one frame
        int want_texture, want_height;
    } cases[] = {
        {0, 10, {KEY_INSERT}, 1, 10},
        {0, 10, {KEY_RSHIFT, KEY_INSERT}, 10, 10},
        {0, 10, {KEY_LSHIFT, KEY_INSERT}, 1, 10},  // only the right shift steps by 10
        {10, 10, {KEY_RSHIFT, KEY_DEL}, 9, 10},
        {11, 10, {KEY_RSHIFT, KEY_DEL}, 1, 10},
        {0, 10, {KEY_DEL}, 0, 10},
        {5, 10, {KEY_DEL}, 4, 10},
        {0, 10, {KEY_END}, 0, 10},
        {0, 20, {KEY_END}, 0, 10},
        {0, 990, {KEY_HOME}, 0, 1000},
        {3, 10, {KEY_INSERT, KEY_HOME}, 4, 20},   // one frame, both act
        {176, 10, {KEY_INSERT}, 176, 10},         // stops at the last picture
        {170, 10, {KEY_RSHIFT, KEY_INSERT}, 176, 10},
    };
    for (const Case& c : cases) {
        reset_input(600, 460);
        s->selection.cur_texture = c.texture;
        s->selection.cur_height = c.height;
        for (int k : c.keys) press(k);
        frame();
        EXPECT_EQ(s->selection.cur_texture, c.want_texture) << "from texture " << c.texture;
        EXPECT_EQ(s->selection.cur_height, c.want_height) << "from height " << c.height;
        // Without this frame, the next case's keys would still count as held from this one.
        reset_input(600, 460);
        frame();
    }
}

// Del and Home share one latch. Del takes the texture from 5 to 4, Home pressed while Del is down
// does nothing, and Home alone after both are released takes the height from 10 to 20.
TEST_F(EditorTest, SelectLatchIsSharedButNotWithOtherGroups) {
    press(KEY_DEL);
    s->selection.cur_texture = 5;
    frame();
    EXPECT_EQ(s->selection.cur_texture, 4);
    press(KEY_HOME);  // Del still held: the shared latch blocks Home
    frame();
    EXPECT_EQ(s->selection.cur_height, 10);
    EXPECT_EQ(s->selection.cur_texture, 4);
    release(KEY_DEL);
    release(KEY_HOME);
    frame();
    press(KEY_HOME);
    frame();
    EXPECT_EQ(s->selection.cur_height, 20);
}

TEST_F(EditorTest, KeysActInNavPointModeToo) {
    s->view.mode = mode_nav;
    tap({KEY_INSERT});
    tap({KEY_HOME});
    EXPECT_EQ(s->selection.cur_texture, 1);
    EXPECT_EQ(s->selection.cur_height, 20);
}

// While button 1 is held, each frame paints the cell under the mouse. The code is 256 plus the
// texture, so texture 4 gives 260.
TEST_F(EditorTest, DragPaintsATrailAndBothButtonsClear) {
    s->selection.cur_texture = 4;
    s->selection.cur_height = 30;
    mouse_b = 1;
    for (int x = 20; x < 25; x++) {
        mouse_on_cell(x, 22);
        frame();
    }
    for (int x = 20; x < 25; x++) {
        EXPECT_EQ(s->doc.lvl.grid[x][22].code, 260) << x;
        EXPECT_EQ(s->doc.lvl.grid[x][22].height, 30) << x;
    }
    // With both buttons down, the clear wins. Button 2 alone clears only its own cell.
    mouse_b = 3;  // left paints, then right clears the same cell
    mouse_on_cell(22, 22);
    frame();
    EXPECT_EQ(s->doc.lvl.grid[22][22].code, 0);
    EXPECT_EQ(s->doc.lvl.grid[22][22].height, 0);
    mouse_b = 2;
    mouse_on_cell(21, 22);
    frame();
    EXPECT_EQ(s->doc.lvl.grid[21][22].height, 0);
    EXPECT_EQ(s->doc.lvl.grid[20][22].height, 30);
}

TEST_F(EditorTest, ClicksOffTheGridWriteNothing) {
    level before = s->doc.lvl;
    struct Case {
        double vx, vy;
        int mx, my;  // cell under the mouse: off the grid on at least one axis
    } cases[] = {
        {0, 0, 100, 100},    // (-4, -2)
        {0, 0, 270, 240},    // (-1, 0)
        {0, 0, 320, 190},    // (0, -1)
        {45, 45, 620, 300},  // (51, 46)
        {45, 45, 330, 470},  // (45, 49): on the grid, painted below
    };
    // Each press is followed by a release frame, so every case is a fresh click. Only the last
    // case lands on the grid, painting texture 0 (code 256) at the default height 10.
    for (const Case& c : cases) {
        s->view.center = vector(c.vx, c.vy, 0);
        mouse_x = c.mx;
        mouse_y = c.my;
        mouse_b = 1;
        frame();
        mouse_b = 0;
        frame();
    }
    for (int x = 0; x < 50; x++)
        for (int y = 0; y < 50; y++) {
            const bool painted = x == 45 && y == 49;
            EXPECT_EQ(s->doc.lvl.grid[x][y].code, painted ? 256 : before.grid[x][y].code) << x << "," << y;
            EXPECT_EQ(s->doc.lvl.grid[x][y].height, painted ? 10 : before.grid[x][y].height) << x << "," << y;
        }
}

// The reference picture is drawn at the bitmap's origin, so its pixel (60, 60) is compared with
// the screen's at the same spot. In Nav point mode, both outline pixels and that pixel must
// differ.
TEST_F(EditorTest, PreviewBoxInMapAndObjectModesOnly) {
    s->selection.cur_texture = 3;
    BITMAP* picture = make_bitmap(100, 100);
    draw_rle_sprite(picture, texture_picture(project_textures(), 3), 0, 0);
    for (int mode : {mode_map, mode_object, mode_nav}) {
        s->view.mode = mode;
        frame();
        const bool box = mode != mode_nav;
        EXPECT_EQ(getpixel(shown, 100, 50) == Cwhite, box) << mode;  // the white outline
        EXPECT_EQ(getpixel(shown, 50, 100) == Cwhite, box) << mode;
        EXPECT_EQ(getpixel(shown, 60, 60) == getpixel(picture, 60, 60), box) << mode;
    }
    destroy_bitmap(picture);
}

}  // namespace
