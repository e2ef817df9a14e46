// The handlers read the keyboard and the mouse only through the reader
// they are given: a test's own values drive them, and Allegro's input
// globals are neither read nor written.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstring>

#include "editor/editor_frame.h"
#include "editor/editor_input.h"
#include "editor/level_overview.h"
#include "editor_fixture.h"

using namespace kzx7;

namespace {

// Input a test sets by hand.
struct test_input {
    char keys[KEY_MAX] = {};
    int x = 0, y = 0, buttons = 0, wheel = 0;
    editor_input reader() const { return {keys, &x, &y, &buttons, &wheel}; }
};

TEST(EditorInput, AHeldArrowScrollsOnceUntilItIsLetGo) {
    test_input t;
    const editor_input in = t.reader();
    editor_view view;
    bool latch = true;
    t.keys[KEY_RIGHT] = 1;
    for (int frame = 0; frame < 3; frame++) handle_scroll_keys(view, latch, in);
    EXPECT_EQ(view.center.x, 26);
    t.keys[KEY_RIGHT] = 0;
    handle_scroll_keys(view, latch, in);
    t.keys[KEY_DOWN] = 1;
    handle_scroll_keys(view, latch, in);
    EXPECT_EQ(view.center.x, 26);
    EXPECT_EQ(view.center.y, 26);
}

TEST(EditorInput, TheReaderIsAskedAtEachQuestionNotOncePerFrame) {
    test_input t;
    const editor_input in = t.reader();
    EXPECT_FALSE(held(in, editor_action::save));
    t.keys[KEY_F2] = 1;
    EXPECT_TRUE(held(in, editor_action::save));
    t.buttons = 2;
    EXPECT_TRUE(button_held(in, editor_action::right_button));
    EXPECT_FALSE(button_held(in, editor_action::left_button));
}

TEST(EditorInput, AClickOnTheOverviewMovesTheViewWithoutTheGlobals) {
    test_input t;
    editor_view view;
    t.keys[KEY_M] = 1;
    t.buttons = 1;
    t.x = overview_left() + overview_cell_pixels * 10 + 3;  // cell 10 across, 4 down
    t.y = overview_top() + overview_cell_pixels * 4 + 3;
    EXPECT_TRUE(overview_takes_mouse(view, true, t.reader()));
    EXPECT_EQ(view.center.x, 10);
    EXPECT_EQ(view.center.y, 4);
}

TEST(EditorInput, AWholeFramePaintsFromTheTestsInputAlone) {
    editor_screen ed;
    test_input t;
    ed.in = t.reader();
    reset_input(7, 7);  // Allegro's globals point elsewhere and hold nothing down
    t.buttons = 1;
    ed.s->selection.cur_texture = 2;
    t.x = screen_x / 2 + 25;  // the middle of the view centre's cell
    t.y = screen_y / 2 + 25;
    ed.frame();
    EXPECT_EQ(ed.s->doc.lvl.grid[25][25].code, 256 + 2);
    EXPECT_EQ(mouse_b, 0);
    EXPECT_EQ(mouse_x, 7);
    char none[KEY_MAX] = {};
    EXPECT_EQ(std::memcmp(const_cast<char*>(key), none, KEY_MAX), 0);
}

}  // namespace
