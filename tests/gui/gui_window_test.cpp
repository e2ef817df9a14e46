// Windows: drawing and running their controls, focus by click and Tab, the
// close box and title bar, and the stack of ten with its front window.
#include <string>
#include <vector>

#include "gui_fixture.h"

using namespace kzx7;

namespace {

// Tests GUI_window::do_me, which draws a window and runs its close box, title-bar drag, click
// focus and Tab. Also tests do_multi_windows, which runs ten slots with slot 0 as the front
// window. Each probe cell has its own colour, so getpixel names the cell drawn at a point. Setting
// cursorpress marks the button as already down, and end_frame between frames latches the button
// and re-arms keys. The stack tests read tags to see where a window's contents moved.
GUI_window make_window(int x, int y, int w, int h, int tag = 0) {
    GUI_window win;
    win.x = x;
    win.y = y;
    win.width = w;
    win.height = h;
    win.tag = tag;
    win.open = true;
    return win;
}

}  // namespace

TEST_F(GuiTest, ClosedWindowDrawsAndDoesNothing) {
    GUI_window w = make_window(100, 100, 200, 150);
    // When closed, do_me returns false, draws nothing, and ignores both the left press over the
    // button and the Tab.
    w.open = false;
    w.objects[1] = make_control(GUI_BUTTON, 10, 30, 50, 25);
    mouse_at(130, 140, true);
    press(KEY_TAB);
    EXPECT_FALSE(w.do_me(target, skin));
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, backdrop), 640 * 480);
    EXPECT_EQ(w.objects[1].state, 0);
    EXPECT_EQ(w.current, 0);
}

TEST_F(GuiTest, WindowDrawsItsFrameTitleAndControlsAtItsOrigin) {
    GUI_window w = make_window(100, 100, 200, 150);
    std::strcpy(w.title, "Notes");
    w.color = Cwhite;
    w.objects[0].selected = false;
    w.objects[2] = make_control(GUI_CHECKBOX, 25, 50, 25, 25);
    mouse_at(600, 400, false);
    EXPECT_TRUE(w.do_me(target, skin));
    // The frame's cells come from the skin's fourth row: top-left corner (0,75), bottom-right
    // corner (75,75), top edge (150,75) and body (200,75).
    EXPECT_EQ(getpixel(target, 100, 100), probe(0, 75));
    EXPECT_EQ(getpixel(target, 299, 249), probe(75, 75));
    EXPECT_EQ(getpixel(target, 150, 100), probe(150, 75));
    EXPECT_EQ(getpixel(target, 150, 200), probe(200, 75));
    EXPECT_GT(count_colour(target, 110, 108, 149, 115, Cwhite), 20) << "title at (x + 10, y + 8)";
    EXPECT_EQ(count_colour(target, 100, 100, 299, 107, Cwhite), 0);
    // The check box at (25,50) inside the window is drawn at (125,150), so (130,155) reads its
    // cell (225,25). do_me leaves the control's own x and y as they were.
    EXPECT_EQ(getpixel(target, 130, 155), probe(225, 25)) << "check box at the window's origin";
    EXPECT_EQ(w.objects[2].x, 25) << "position put back";
    EXPECT_EQ(w.objects[2].y, 50);
}

TEST_F(GuiTest, ClickGivesTheFocusToTheHighestIndexUnderTheMouse) {
    GUI_window w = make_window(100, 100, 300, 200);
    w.objects[1] = make_control(GUI_LABEL, 10, 30, 100, 50);
    w.objects[4] = make_control(GUI_LABEL, 50, 40, 100, 50);
    w.objects[6] = make_control(GUI_LABEL, 200, 40, 50, 50);
    // (160,150) is (60,50) inside the window. That point lies within control 1 (10..110 by 30..80)
    // and control 4 (50..150 by 40..90) but not control 6, so 4, the higher index, gets the focus
    // and every other flag clears.
    mouse_at(100 + 60, 100 + 50, true);  // over 1 and 4
    w.do_me(target, skin);
    for (int i = 0; i < GUI_WINDOW_CONTROLS; i++) EXPECT_EQ(w.objects[i].selected, i == 4) << i;
    EXPECT_EQ(w.current, 4);
    // A disabled control still takes the focus.
    w.objects[6].enabled = false;
    mouse_at(100 + 210, 100 + 50, true);
    w.do_me(target, skin);
    EXPECT_EQ(w.current, 6);
    EXPECT_TRUE(w.objects[6].selected);
    EXPECT_FALSE(w.objects[4].selected);
}

TEST_F(GuiTest, CloseBoxAndTitleBar) {
    // Window at (100, 100), 200 wide: close box 276..299 by 101..124.
    struct row {
        const char* what;
        int mx, my;
        int buttons;
        bool held, active;
        bool open, dragging;
    };
    // held sets cursorpress, and mouse_b is set directly so a right-only press can be tried. A
    // fresh left press on the close box both closes and drags, while a held one only closes. x 275
    // is just left of the box. y 100 and y 125 fall outside the title bar, which spans 101..124.
    const std::vector<row> rows = {
        {"fresh on the close box closes and drags", 290, 110, 1, false, true, false, true},
        {"held on the close box closes", 290, 110, 1, true, true, false, false},
        {"close box's left border", 275, 110, 1, false, true, true, true},
        {"fresh on the title bar drags", 150, 110, 1, false, true, true, true},
        {"held onto the title bar does not", 150, 110, 1, true, true, true, false},
        {"title bar's top border", 150, 100, 1, false, true, true, false},
        {"below the title bar", 150, 125, 1, false, true, true, false},
        {"right button only", 150, 110, 2, false, true, true, false},
        {"inactive window", 290, 110, 1, false, false, true, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_toolkit();
        GUI_window w = make_window(100, 100, 200, 150);
        w.active = r.active;
        cursorpress = r.held;
        mouse_at(r.mx, r.my, false);
        mouse_b = r.buttons;
        w.do_me(target, skin);
        EXPECT_EQ(w.open, r.open);
        EXPECT_EQ(w.dragging, r.dragging);
    }
}

TEST_F(GuiTest, DraggingLastsWhileTheButtonIsHeld) {
    GUI_window w = make_window(100, 100, 200, 150);
    mouse_at(150, 110, true);
    w.do_me(target, skin);
    // end_frame latches the button, so the next press counts as held: it keeps the drag going but
    // could not start one.
    end_frame();
    EXPECT_TRUE(w.dragging);
    mouse_at(400, 300, true);  // far away, still held
    w.do_me(target, skin);
    end_frame();
    EXPECT_TRUE(w.dragging);
    EXPECT_EQ(w.x, 100) << "the toolkit never moves a window";
    mouse_b = 0;
    w.do_me(target, skin);
    EXPECT_FALSE(w.dragging);
}

TEST_F(GuiTest, TabMovesTheFocusAndWrapsAtTheFirstEmptySlot) {
    struct row {
        int used;  // controls 0..used-1 in use
        int start;
        std::vector<int> visits;
    };
    // Tab wraps to 0 at the first slot of kind -1, so slot 9 past the gap is never reached. With
    // all 20 in use it wraps after 19, with one or none it stays on 0, and a current of 25 goes to
    // 0.
    const std::vector<row> rows = {
        {4, 0, {1, 2, 3, 0, 1}},
        {20, 17, {18, 19, 0, 1}},
        {1, 0, {0, 0}},
        {0, 0, {0}},
        {4, 25, {0, 1}},  // a current the owner set out of range
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.used << " in use");
        reset_toolkit();
        GUI_window w = make_window(100, 100, 300, 200);
        for (int i = 0; i < r.used; i++) w.objects[i] = make_control(GUI_LABEL, 10, 30 + 10 * i, 50, 8);
        w.objects[9] = make_control(GUI_LABEL, 200, 30, 50, 8);  // past the gap
        w.objects[0].selected = false;
        w.current = r.start;
        if (r.start < GUI_WINDOW_CONTROLS) w.objects[r.start].selected = true;
        for (int want : r.visits) {
            press(KEY_TAB);
            w.do_me(target, skin);
            // Clearing while Tab is down does not re-arm it. Only the second end_frame, after the
            // release, does, so every press in the loop counts.
            end_frame();
            release(KEY_TAB);
            end_frame();
            EXPECT_EQ(w.current, want);
            for (int i = 0; i < GUI_WINDOW_CONTROLS; i++) EXPECT_EQ(w.objects[i].selected, i == want) << i;
        }
    }
}

TEST_F(GuiTest, ZeroSizeWindowDrawsNothingYetItsCloseBoxAndTabAct) {
    // With width 0, nothing is drawn and the button under the press does not run. Tab still moves
    // current from 0 to 1, and do_me returns true.
    GUI_window w = make_window(100, 100, 0, 150);
    w.objects[0] = make_control(GUI_BUTTON, 10, 30, 50, 25);
    w.objects[1] = make_control(GUI_BUTTON, 10, 60, 50, 25);
    press(KEY_TAB);
    mouse_at(120, 140, true);
    EXPECT_TRUE(w.do_me(target, skin));
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, backdrop), 640 * 480);
    EXPECT_EQ(w.objects[0].state, 0);
    EXPECT_EQ(w.current, 1);
    // Its close box spans x - 25 .. x on its top row.
    w.width = 0;
    mouse_at(90, 110, true);
    w.do_me(target, skin);
    EXPECT_FALSE(w.open);
}

TEST_F(GuiTest, InactiveWindowIsDrawnButItsControlsDoNotRun) {
    GUI_window w = make_window(100, 100, 200, 150);
    w.active = false;
    w.objects[3] = make_control(GUI_BUTTON, 10, 30, 50, 25);
    press(KEY_TAB);
    mouse_at(130, 140, true);
    w.do_me(target, skin);
    // (105,105) is the frame's corner cell and (120,140) is the button's cell (50,25). An inactive
    // window is drawn, but its button, click focus and Tab do nothing.
    EXPECT_EQ(getpixel(target, 105, 105), probe(0, 75));
    EXPECT_EQ(getpixel(target, 120, 140), probe(50, 25)) << "its button is drawn";
    EXPECT_EQ(w.objects[3].state, 0);
    EXPECT_EQ(w.current, 0);
    EXPECT_FALSE(w.objects[3].selected);
}

namespace {

// Ten slots; open ones given by index with their rectangles; tag = slot.
struct stack_fixture {
    GUI_window slots[GUI_WINDOW_SLOTS];
    void open(int i, int x, int y, int w, int h) {
        slots[i] = make_window(x, y, w, h, i);
        slots[i].open = true;
    }
    std::vector<int> tags() const {
        std::vector<int> t;
        for (const GUI_window& w : slots) t.push_back(w.tag);
        return t;
    }
};

}  // namespace

TEST_F(GuiTest, AllWindowsClosedDrawsNothing) {
    stack_fixture s;
    for (int i = 0; i < GUI_WINDOW_SLOTS; i++) s.slots[i].tag = i;
    mouse_at(100, 100, true);
    do_multi_windows(target, skin, s.slots);
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, backdrop), 640 * 480);
    EXPECT_EQ(s.tags(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Slot 0 is made active and every other slot inactive, even when nothing is open.
    EXPECT_TRUE(s.slots[0].active);
    for (int i = 1; i < GUI_WINDOW_SLOTS; i++) EXPECT_FALSE(s.slots[i].active);
}

TEST_F(GuiTest, PressesBringWindowsToTheFront) {
    struct row {
        const char* what;
        int mx, my;
        bool held;
        std::vector<int> tags;
    };
    // Front (0,0)-(200,150); slot 2 (150,100)-(350,250); slot 5 (300,200)-(500,350);
    // slot 7 (100,300)-(300,450) closed.
    const std::vector<row> rows = {
        {"inside slot 2 only", 250, 200, false, {2, 1, 0, 3, 4, 5, 6, 7, 8, 9}},
        {"where 2 and 5 overlap the lower slot wins", 320, 220, false, {2, 1, 0, 3, 4, 5, 6, 7, 8, 9}},
        {"inside slot 5 only", 450, 300, false, {5, 1, 2, 3, 4, 0, 6, 7, 8, 9}},
        {"held counts too", 450, 300, true, {5, 1, 2, 3, 4, 0, 6, 7, 8, 9}},
        {"on the front window's border: not outside", 200, 120, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"on the front window's bottom border over slot 2", 170, 150, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"on slot 2's own border", 150, 200, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"over a closed window", 150, 400, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"over nothing", 600, 20, false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    // A press inside a window behind the front exchanges that window with slot 0, so exactly two
    // tags swap. Where windows overlap, the lower slot wins: at (320,220) slot 2 comes forward,
    // not 5. The front counts its own edges as inside, but a window behind needs the mouse
    // strictly inside. So x 150 on slot 2's left edge does nothing.
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_toolkit();
        stack_fixture s;
        for (int i = 0; i < GUI_WINDOW_SLOTS; i++) s.slots[i].tag = i;
        s.open(0, 0, 0, 200, 150);
        s.open(2, 150, 100, 200, 150);
        s.open(5, 300, 200, 200, 150);
        s.slots[7] = make_window(100, 300, 200, 150, 7);
        s.slots[7].open = false;
        cursorpress = r.held;
        mouse_at(r.mx, r.my, true);
        do_multi_windows(target, skin, s.slots);
        EXPECT_EQ(s.tags(), r.tags);
        EXPECT_TRUE(s.slots[0].active);
    }
}

TEST_F(GuiTest, ExchangeLeavesFocusFlagsWithTheSlotsAndCurrentWithTheContents) {
    stack_fixture s;
    s.open(0, 0, 0, 200, 150);
    s.open(3, 300, 200, 200, 150);
    for (int i = 0; i < 5; i++) {
        s.slots[0].objects[i] = make_control(GUI_LABEL, 10, 30 + 10 * i, 50, 8);
        s.slots[3].objects[i] = make_control(GUI_LABEL, 10, 30 + 10 * i, 50, 8);
    }
    // Front: focus on control 1. Behind: focus on 3 with current 3.
    s.slots[0].objects[0].selected = false;
    s.slots[0].objects[1].selected = true;
    s.slots[0].current = 1;
    s.slots[3].objects[0].selected = false;
    s.slots[3].objects[3].selected = true;
    s.slots[3].current = 3;

    mouse_at(450, 220, true);  // on slot 3's title bar, away from its close box
    do_multi_windows(target, skin, s.slots);
    // Slots 0 and 3 are exchanged. tag and current go with the contents, while each slot keeps its
    // own selected flags.
    EXPECT_EQ(s.slots[0].tag, 3);
    EXPECT_EQ(s.slots[3].tag, 0);
    EXPECT_EQ(s.slots[0].current, 3);
    EXPECT_TRUE(s.slots[0].objects[1].selected) << "the flags stayed with slot 0";
    EXPECT_FALSE(s.slots[0].objects[3].selected);
    EXPECT_TRUE(s.slots[3].objects[3].selected);
    EXPECT_TRUE(s.slots[0].active);
    EXPECT_TRUE(s.slots[3].open);

    // Tab goes on from the current that came along: 3 -> 4.
    end_frame();
    mouse_b = 0;
    end_frame();
    press(KEY_TAB);
    do_multi_windows(target, skin, s.slots);
    // Tab steps on from the current 3 that came with the contents, not from slot 0's own flag on
    // 1.
    EXPECT_EQ(s.slots[0].current, 4);
    EXPECT_TRUE(s.slots[0].objects[4].selected);
    EXPECT_EQ(s.slots[3].current, 1) << "Tab moves only the front window";
}

TEST_F(GuiTest, PressDraggedFromTheFrontOntoAWindowBehindBringsItForward) {
    stack_fixture s;
    for (int i = 0; i < GUI_WINDOW_SLOTS; i++) s.slots[i].tag = i;
    s.open(0, 0, 0, 200, 150);
    s.open(1, 300, 200, 200, 150);
    // The press starts inside the front window, so nothing moves. After end_frame it is held, and
    // dragged over slot 1 it still brings slot 1 forward.
    mouse_at(100, 100, true);
    do_multi_windows(target, skin, s.slots);
    end_frame();
    EXPECT_EQ(s.slots[0].tag, 0);
    mouse_at(400, 300, true);
    do_multi_windows(target, skin, s.slots);
    EXPECT_EQ(s.slots[0].tag, 1);
}

TEST_F(GuiTest, ClosingTheFrontWindowBringsTheFirstOpenOneForward) {
    stack_fixture s;
    for (int i = 0; i < GUI_WINDOW_SLOTS; i++) s.slots[i].tag = i;
    s.open(0, 0, 0, 200, 150);
    s.open(4, 300, 200, 200, 150);
    s.open(6, 300, 250, 200, 150);
    // (190,10) lies in the front's close box, 176..199 by 1..24. Closing exchanges the front with
    // the first open slot, 4, ahead of 6, and the closed window lands in slot 4, inactive.
    mouse_at(190, 10, true);  // the front window's close box
    do_multi_windows(target, skin, s.slots);
    EXPECT_EQ(s.tags(), (std::vector<int>{4, 1, 2, 3, 0, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(s.slots[0].open);
    EXPECT_FALSE(s.slots[4].open);
    EXPECT_TRUE(s.slots[0].active);
    EXPECT_FALSE(s.slots[4].active);
}

TEST_F(GuiTest, OnlyTheFrontWindowsControlsRunAndItIsDrawnOnTop) {
    stack_fixture s;
    s.open(0, 100, 100, 200, 150);
    s.open(1, 150, 150, 200, 150);
    for (int i : {0, 1}) {
        s.slots[i].objects[0] = make_control(GUI_TEXTFIELD, 50, 50, 100, 25);
        s.slots[i].objects[0].selected = true;
    }
    press(KEY_H);
    mouse_at(600, 20, false);
    do_multi_windows(target, skin, s.slots);
    EXPECT_STREQ(s.slots[0].objects[0].input, "h");
    EXPECT_STREQ(s.slots[1].objects[0].input, "");
    // Slot 0 is drawn last. Its corner (299,249) lies over slot 1's body yet shows the corner
    // cell, while slot 1's own corner (349,299) and body (310,260) show around it.
    EXPECT_EQ(getpixel(target, 299, 249), probe(75, 75)) << "front window's corner over the other";
    EXPECT_EQ(getpixel(target, 349, 299), probe(75, 75));
    EXPECT_EQ(getpixel(target, 310, 260), probe(200, 75));
}
