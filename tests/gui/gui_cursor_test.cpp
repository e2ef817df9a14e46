// The animated cursor and the button latch that ends a frame. (The timer
// that drives the animation needs a real system driver; the demo's
// end-to-end test watches it turn.)
#include "gui_fixture.h"

using namespace kzx7;

TEST(GuiCursor, FramesRunBackwardsAndWrap) {
    cursorang = 0;
    const int expected[] = {5, 4, 3, 2, 1, 0, 5};
    for (int want : expected) {
        rotate_cursor();
        EXPECT_EQ(cursorang.load(), want);
    }
}

TEST_F(GuiTest, CursorIsTheCurrentFrameMaskedAtTheMouse) {
    // Frame 2's cell with a transparent hole in it.
    rectfill(skin, 50 + 10, 10, 50 + 14, 14, 0);
    cursorang = 2;
    mouse_at(100, 200, false);
    draw_cursor(target, skin);
    EXPECT_EQ(getpixel(target, 100, 200), probe(50, 0)) << "the hot spot is the top-left corner";
    EXPECT_EQ(getpixel(target, 124, 224), probe(50, 0));
    EXPECT_EQ(getpixel(target, 112, 212), backdrop) << "index 0 is see-through";
    EXPECT_EQ(getpixel(target, 125, 225), backdrop);
    EXPECT_EQ(getpixel(target, 99, 199), backdrop);
}

TEST_F(GuiTest, CursorAtTheEdgeIsCutOff) {
    mouse_at(630, 470, false);
    draw_cursor(target, skin);
    EXPECT_EQ(count_colour(target, 630, 470, 639, 479, probe(0, 0)), 100);
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, probe(0, 0)), 100);
}

TEST_F(GuiTest, RunRereDrawsTheCursorAndLatchesTheLeftButton) {
    struct row {
        int buttons;
        bool latched;
    };
    const row frames[] = {{0, false}, {1, true}, {1, true}, {0, false}, {2, false}, {3, true}};
    for (const row& f : frames) {
        mouse_x = 10;
        mouse_y = 10;
        mouse_b = f.buttons;
        clear_to_color(target, backdrop);
        run_rere(target, skin);
        EXPECT_EQ(cursorpress, f.latched) << "buttons " << f.buttons;
        EXPECT_EQ(getpixel(target, 10, 10), probe(0, 0));
    }
}
