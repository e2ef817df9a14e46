// One input step of a control: hit tests, fresh presses against held ones,
// values from drags, typing, Enter and the arrow keys.
#include <string>
#include <vector>

#include "gui_fixture.h"
#include "screen/frame_scale.h"

using namespace kzx7;

namespace {

// A control run for one frame the way its window runs it, then the frame's end.
void frame(GUI_object& c) {
    // run_me takes this frame's input first and end_frame then closes the frame. The typing tests
    // rely on this order: their second frame() with the same keys still down must type nothing.
    c.run_me();
    end_frame();
}

}  // namespace

TEST_F(GuiTest, HitTestsAreStrictOnEveryBorder) {
    // Button at (100, 100), 50 x 40: inside is 101..149 by 101..139.
    struct row {
        int x, y;
        bool inside;
    };
    // Each border pixel (x 100 or 150, y 100 or 140) is outside and the pixel one step in is
    // inside. So a hit needs x strictly between x and x + width, and y strictly between y and y +
    // height. The two corner rows test both bounds at once.
    const row rows[] = {{100, 120, false}, {101, 120, true},  {149, 120, true}, {150, 120, false},
                        {120, 100, false}, {120, 101, true},  {120, 139, true}, {120, 140, false},
                        {100, 100, false}, {150, 140, false}, {125, 120, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << ", " << r.y);
        // Each row starts from reset_toolkit and a new button, so no press or latch from the row
        // before carries into it.
        reset_toolkit();
        GUI_object b = make_control(GUI_BUTTON, 100, 100, 50, 40);
        mouse_at(r.x, r.y, true);
        EXPECT_EQ(b.selected_check(), r.inside);
        b.run_me();
        EXPECT_EQ(b.state, r.inside ? 1 : 0);
        // With the left button released, the same pointer position must no longer count as
        // selected.
        mouse_b = 0;
        EXPECT_FALSE(b.selected_check()) << "only while the left button is down";
    }
}

TEST_F(GuiTest, ControlsReadThePointerInFramePixelsAtAnyScale) {
    // The same button at scale 2: window pixels 202..299 by 202..279 are its inside.
    set_frame_scale(2);
    struct row {
        int x, y;
        bool inside;
    };
    const row rows[] = {{201, 240, false}, {202, 240, true}, {299, 240, true}, {300, 240, false}, {250, 279, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << ", " << r.y);
        reset_toolkit();
        GUI_object b = make_control(GUI_BUTTON, 100, 100, 50, 40);
        mouse_at(r.x, r.y, true);
        b.run_me();
        EXPECT_EQ(b.state, r.inside ? 1 : 0);
    }
    // The scale goes back to 1 for later tests. A failed EXPECT above does not skip this line,
    // because EXPECT checks are not fatal.
    set_frame_scale(1);
}

TEST_F(GuiTest, FreshPressAgainstHeldButton) {
    struct row {
        const char* what;
        int kind;
        bool held;
        // The state and value expected after one run_me.
        int state, value;  // afterwards
    };
    // Button and check box start at state 0; slider 0..100 over 125 px pressed
    // at x + 50; list at y + 21 (row 2).
    const std::vector<row> rows = {
        {"button, fresh", GUI_BUTTON, false, 1, 0},
        {"button, held since before", GUI_BUTTON, true, 0, 0},
        {"check box, fresh", GUI_CHECKBOX, false, 1, 0},
        {"check box, held", GUI_CHECKBOX, true, 0, 0},
        {"slider, fresh", GUI_SLIDER, false, 0, 50},
        {"slider, held follows the pointer", GUI_SLIDER, true, 0, 50},
        {"list, fresh", GUI_LISTBOX, false, 0, 2},
        {"list, held follows the pointer", GUI_LISTBOX, true, 0, 2},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_toolkit();
        GUI_object c = make_control(r.kind, 100, 100, 125, 80);
        c.maxval = r.kind == GUI_SLIDER ? 100 : 9;
        // cursorpress marks the left button as held since an earlier frame. The rows expect
        // buttons and check boxes to react only to a fresh press, while sliders and lists follow
        // the pointer either way.
        cursorpress = r.held;
        // For the slider, x 150 is 50 pixels into the 125-wide control, read as value 50 of
        // 0..100. For every other kind, y 121 is 21 below the top, read as list row 2.
        mouse_at(r.kind == GUI_SLIDER ? 150 : 110, 121, true);
        // run_me returns true for each enabled control here; the disabled-control test expects
        // false.
        EXPECT_TRUE(c.run_me());
        EXPECT_EQ(c.state, r.state);
        EXPECT_EQ(c.value, r.value);
    }
}

TEST_F(GuiTest, ButtonStaysDownWhileHeldAndDraggedOffUntilReleased) {
    GUI_object b = make_control(GUI_BUTTON, 100, 100, 50, 40);
    mouse_at(120, 120, true);
    frame(b);
    EXPECT_EQ(b.state, 1);
    // Dragged far off while the left button stays down, the button keeps state 1. Only the release
    // that follows clears it.
    mouse_at(300, 300, true);
    frame(b);
    EXPECT_EQ(b.state, 1);
    mouse_at(300, 300, false);
    frame(b);
    EXPECT_EQ(b.state, 0);
    // Pressing elsewhere and dragging on does not press it.
    mouse_at(300, 300, true);
    // This press starts off the button. When the pointer then moves onto the button, the press is
    // already held, so it does not count as fresh.
    frame(b);
    mouse_at(120, 120, true);
    frame(b);
    EXPECT_EQ(b.state, 0);
}

TEST_F(GuiTest, ValuesFromTracksAndRows) {
    struct row {
        const char* what;
        int kind, w, h, minval, maxval, scroll;
        bool held;
        int dx, dy;  // mouse relative to the control
        int value;
    };
    // The expected values fit value = minval + (d - 25) * (maxval - minval) / (size - 75) for
    // bars, and minval + dx * (maxval - minval) / (w - 25) for sliders, clamped to minval..maxval.
    // For example, a 25 x 100 bar at dy 30 gives 5 * 10 / 25 = 2. List rows fit band (dy - 4) / 8
    // plus scroll: dy 21 with scroll 3 gives 2 + 3 = 5. A bar only as tall as its two arrows and
    // thumb, or a slider one cell wide, leaves no travel and yields minval.
    const std::vector<row> rows = {
        {"bar held on its track", GUI_SCROLLBAR, 25, 100, 0, 10, 0, true, 12, 30, 2},
        {"bar held low on its track, clamped", GUI_SCROLLBAR, 25, 100, 0, 10, 0, true, 12, 50, 10},
        {"bar with an offset range", GUI_SCROLLBAR, 25, 125, 10, 20, 0, true, 12, 50, 15},
        {"bar pressed freshly on its track keeps its value", GUI_SCROLLBAR, 25, 100, 0, 10, 0, false, 12, 30, 4},
        {"bar held right of its one-cell column", GUI_SCROLLBAR, 50, 100, 0, 10, 0, true, 30, 30, 4},
        {"bar one arrow-thumb-arrow tall: the start", GUI_SCROLLBAR, 25, 75, 3, 10, 0, true, 12, 40, 3},
        {"slider at its middle", GUI_SLIDER, 125, 25, 0, 100, 0, false, 50, 12, 50},
        {"slider past its right end, clamped", GUI_SLIDER, 125, 25, 0, 100, 0, false, 110, 12, 100},
        {"slider near its left end", GUI_SLIDER, 125, 25, 20, 30, 0, true, 1, 12, 20},
        {"slider one cell wide: the start", GUI_SLIDER, 25, 25, 5, 9, 0, false, 10, 12, 5},
        {"list row under the pointer", GUI_LISTBOX, 100, 100, 0, 20, 3, false, 10, 21, 5},
        {"list row past the last, clamped", GUI_LISTBOX, 100, 100, 0, 6, 3, false, 10, 90, 6},
        {"list row in the top margin", GUI_LISTBOX, 100, 100, 4, 20, 0, false, 10, 1, 4},
        {"list row below a scroll the owner set too low, clamped", GUI_LISTBOX, 100, 100, 4, 20, -3, false, 10, 5, 4},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_toolkit();
        GUI_object c = make_control(r.kind, 200, 100, r.w, r.h);
        c.minval = r.minval;
        c.maxval = r.maxval;
        c.scroll = r.scroll;
        // value starts at 4, so rows that expect 4 show that the press left the value alone. Only
        // the left 25-pixel column of a wider bar is the bar.
        c.value = 4;
        cursorpress = r.held;
        mouse_at(200 + r.dx, 100 + r.dy, true);
        c.run_me();
        EXPECT_EQ(c.value, r.value);
    }
}

TEST_F(GuiTest, ScrollBarArrowsStepOnFreshPressesWithinRange) {
    struct row {
        int value;
        bool up;
        bool held;
        int after;
    };
    const row rows[] = {{5, true, false, 4}, {0, true, false, 0}, {5, false, false, 6},
                        {10, false, false, 10}, {5, true, true, 5}, {5, false, true, 5}};
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.value << (r.up ? " up" : " down") << (r.held ? " held" : ""));
        reset_toolkit();
        GUI_object bar = make_control(GUI_SCROLLBAR, 100, 100, 25, 100);
        bar.maxval = 10;
        bar.value = r.value;
        cursorpress = r.held;
        // On this 100-tall bar, y 112 lies in the top arrow cell (100..124) and 187 in the bottom
        // one (175..199).
        mouse_at(112, r.up ? 112 : 187, true);
        bar.run_me();
        EXPECT_EQ(bar.value, r.after);
        // Only a fresh press sets state 1. The rows expect that press to step the value by one
        // within 0..10, and a held press to neither step nor set state 1.
        EXPECT_EQ(bar.state, r.held ? 0 : 1);
        mouse_b = 0;
        bar.run_me();
        EXPECT_EQ(bar.state, 0) << "released";
    }
}

TEST_F(GuiTest, ListScrollBarDragsAndSteps) {
    // 100 x 100 list of rows 0..19: 12 rows fit, so n = 8 and scroll runs 0..8.
    struct row {
        const char* what;
        int minval, scroll;
        bool held;
        int dy;
        int after;
    };
    const std::vector<row> rows = {
        {"held on the track", 0, 0, true, 30, 1},
        {"held on the track's middle", 0, 0, true, 40, 4},
        {"held at the track's end, clamped", 0, 0, true, 74, 8},
        {"held on an arrow keeps and clamps", 0, 12, true, 10, 8},
        {"held with a raised first row", 4, 9, true, 10, 4},
        {"fresh on the up arrow", 0, 3, false, 10, 2},
        {"fresh on the up arrow at the top", 0, 0, false, 10, 0},
        {"fresh on the down arrow", 0, 3, false, 90, 4},
        {"fresh on the down arrow at the bottom", 0, 8, false, 90, 8},
        {"fresh on the track does nothing", 0, 3, false, 50, 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_toolkit();
        GUI_object list = make_control(GUI_LISTBOX, 100, 100, 100, 100);
        list.minval = r.minval;
        list.maxval = 19;
        list.scroll = r.scroll;
        cursorpress = r.held;
        // x 212 lies in the 25-pixel column just right of the 100-wide box, which the list's bar
        // uses. The expected scrolls fit (dy - 25) * 8 / 25 clamped to 0..n: dy 30 gives 1, dy 40
        // gives 4, and dy 74 gives 15, clamped to 8. With minval 4 only 16 rows remain, so n = 4
        // and a kept scroll of 9 ends at 4.
        mouse_at(212, 100 + r.dy, true);
        list.run_me();
        EXPECT_EQ(list.scroll, r.after);
        EXPECT_EQ(list.value, 0) << "the bar lies outside the box";
    }
    // All rows fit: no bar to press.
    reset_toolkit();
    // maxval 11 gives 12 rows, which all fit, so pressing where the down arrow would be leaves
    // scroll at 1.
    GUI_object small = make_control(GUI_LISTBOX, 100, 100, 100, 100);
    small.maxval = 11;
    small.scroll = 1;
    mouse_at(212, 190, true);
    small.run_me();
    EXPECT_EQ(small.scroll, 1);
    // A closed drop list has no bar either; an open one has.
    GUI_object drop = make_control(GUI_DROPLIST, 100, 100, 100, 100);
    drop.maxval = 19;
    drop.run_me();
    EXPECT_EQ(drop.scroll, 0);
    drop.state = 1;
    drop.run_me();
    EXPECT_EQ(drop.scroll, 1);
}

TEST_F(GuiTest, TypingGoesToTheFocusedFieldAndBox) {
    struct row {
        const char* what;
        int kind;
        const char* before;
        std::vector<int> keys;
        const char* after;
    };
    // Delete empties the whole input ("abz" becomes ""), while Backspace removes one character.
    // With Shift down the letter is typed as a capital.
    const std::vector<row> rows = {
        {"letters", GUI_TEXTFIELD, "ab", {KEY_C, KEY_D}, "abcd"},
        {"a letter and Backspace", GUI_TEXTFIELD, "ab", {KEY_Z, KEY_BACKSPACE}, "ab"},
        {"a letter and Delete", GUI_TEXTBOX, "ab", {KEY_Z, KEY_DEL}, ""},
        {"Backspace on empty", GUI_TEXTBOX, "", {KEY_BACKSPACE}, ""},
        {"capitals and a stop", GUI_TEXTBOX, "", {KEY_LSHIFT, KEY_K, KEY_STOP}, "K."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        reset_toolkit();
        GUI_object f = make_control(r.kind, 100, 100, 200, 50);
        std::strcpy(f.input, r.before);
        f.selected = true;
        for (int k : r.keys) press(k);
        // The keys are pressed before the frame that reads them, so they count as fresh on this
        // call.
        frame(f);
        EXPECT_STREQ(f.input, r.after);
        frame(f);  // keys still held: nothing more
        EXPECT_STREQ(f.input, r.after);
    }
    // Without the focus nothing is typed.
    reset_toolkit();
    // make_control leaves the field without focus, so the pressed key is ignored.
    GUI_object f = make_control(GUI_TEXTFIELD, 100, 100, 200, 25);
    press(KEY_A);
    frame(f);
    EXPECT_STREQ(f.input, "");
}

TEST_F(GuiTest, TypingStopsAt199Characters) {
    GUI_object f = make_control(GUI_TEXTFIELD, 100, 100, 200, 25);
    f.selected = true;
    // 197 characters plus "ab" reach the 199-character limit, so "c" is dropped in the same frame.
    std::string full(197, 'q');
    std::strcpy(f.input, full.c_str());
    press(KEY_A);
    press(KEY_B);
    press(KEY_C);
    frame(f);
    EXPECT_EQ(std::string(f.input), full + "ab");
    // Releasing A and ending the frame lets the next press of A be fresh, yet it still adds
    // nothing to a full field.
    release(KEY_A);
    end_frame();
    press(KEY_A);
    frame(f);
    EXPECT_EQ(std::strlen(f.input), 199u);
    // A is still held, so only Backspace acts and removes the last "b".
    press(KEY_BACKSPACE);
    frame(f);
    EXPECT_EQ(std::string(f.input), full + "a");
}

TEST_F(GuiTest, EnterHeldActsOnEveryCall) {
    GUI_object box = make_control(GUI_CHECKBOX, 100, 100, 25, 25);
    box.selected = true;
    press(KEY_ENTER);
    // Enter stays down across all four frames, yet it toggles the focused check box on each call:
    // 1, 0, 1, 0.
    for (int call = 1; call <= 4; call++) {
        frame(box);
        EXPECT_EQ(box.state, call % 2) << "call " << call;
    }
    box.selected = false;
    frame(box);
    EXPECT_EQ(box.state, 0) << "not focused: Enter does nothing";

    GUI_object button = make_control(GUI_BUTTON, 100, 100, 50, 25);
    button.selected = true;
    // The same held Enter still presses a focused button; releasing it lets the button go back to
    // 0.
    frame(button);
    EXPECT_EQ(button.state, 1);
    release(KEY_ENTER);
    frame(button);
    EXPECT_EQ(button.state, 0);
    // With the left button held from before, Enter does not press a button.
    press(KEY_ENTER);
    // With the left button held since before, a held Enter does not press the button.
    mouse_at(400, 400, true);
    cursorpress = true;
    button.run_me();
    EXPECT_EQ(button.state, 0);
}

TEST_F(GuiTest, EnterOnASliderTakesTheValueUnderThePointer) {
    GUI_object s = make_control(GUI_SLIDER, 100, 100, 125, 25);
    s.maxval = 100;
    s.selected = true;
    press(KEY_ENTER);
    // The pointer's y and the released mouse button do not matter. x 500 is past the right end and
    // clamps to 100, and x 175 is 75 pixels into the track, giving 75.
    mouse_at(500, 300, false);
    s.run_me();
    EXPECT_EQ(s.value, 100);
    mouse_at(175, 300, false);
    s.run_me();
    EXPECT_EQ(s.value, 75);
}

TEST_F(GuiTest, ArrowKeysGoOnlyToTheFocusedControlOfTheirKind) {
    GUI_window w;
    w.objects[0] = make_control(GUI_SLIDER, 0, 0, 125, 25);
    w.objects[3] = make_control(GUI_SLIDER, 0, 30, 125, 25);
    w.objects[5] = make_control(GUI_LISTBOX, 0, 60, 100, 100);
    for (int i : {0, 3, 5}) {
        w.objects[i].maxval = 10;
        w.objects[i].value = 5;
    }
    // Only slot 3 is focused. Its slider takes Left (5 → 4) and ignores Up; the unfocused slider
    // and the list keep 5.
    w.objects[0].selected = false;
    w.objects[3].selected = true;
    press(KEY_LEFT);
    press(KEY_UP);
    for (GUI_object& c : w.objects) c.run_me();
    EXPECT_EQ(w.objects[0].value, 5);
    EXPECT_EQ(w.objects[3].value, 4);
    EXPECT_EQ(w.objects[5].value, 5);
    // After end_frame the arrow keys count as held, so the second pass changes nothing.
    end_frame();
    for (GUI_object& c : w.objects) c.run_me();
    EXPECT_EQ(w.objects[3].value, 4) << "held: once per press";

    struct row {
        int kind, k, value, after;
    };
    // Sliders step on Left and Right and text boxes on Up and Down, both within 0..10. Lists
    // ignore Left and clamp Down at 10. Open drop lists and text fields ignore Down.
    const row rows[] = {
        {GUI_SLIDER, KEY_RIGHT, 5, 6},  {GUI_SLIDER, KEY_RIGHT, 10, 10}, {GUI_SLIDER, KEY_LEFT, 0, 0},
        {GUI_SLIDER, KEY_UP, 5, 5},     {GUI_TEXTBOX, KEY_DOWN, 5, 6},   {GUI_TEXTBOX, KEY_UP, 0, 0},
        {GUI_LISTBOX, KEY_DOWN, 10, 10}, {GUI_LISTBOX, KEY_LEFT, 5, 5},  {GUI_DROPLIST, KEY_DOWN, 5, 5},
        {GUI_TEXTFIELD, KEY_DOWN, 5, 5},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " key " << r.k);
        reset_toolkit();
        GUI_object c = make_control(r.kind, 0, 0, 100, 100);
        c.maxval = 10;
        c.value = r.value;
        c.state = 1;
        c.selected = true;
        press(r.k);
        c.run_me();
        EXPECT_EQ(c.value, r.after);
    }
}

TEST_F(GuiTest, DisabledControlIgnoresInputButCanStillBeClicked) {
    GUI_object f = make_control(GUI_TEXTFIELD, 100, 100, 200, 25);
    f.enabled = false;
    f.selected = true;
    press(KEY_A);
    press(KEY_ENTER);
    mouse_at(150, 110, true);
    // A disabled field returns false from run_me and takes no keys or Enter. The click inside it
    // is still reported by selected_check.
    EXPECT_FALSE(f.run_me());
    EXPECT_STREQ(f.input, "");
    EXPECT_TRUE(f.selected_check());
    GUI_object b = make_control(GUI_BUTTON, 100, 100, 50, 25);
    b.enabled = false;
    // A disabled button with the left button up keeps its pressed state instead of going back to
    // 0.
    b.state = 1;
    mouse_b = 0;
    EXPECT_FALSE(b.run_me());
    EXPECT_EQ(b.state, 1);
}

TEST_F(GuiTest, OwnerKindsRunThroughTheOwnersHook) {
    // Kind 10 is not one of the toolkit's kinds. Without a run hook, run_me returns true and
    // leaves value alone.
    GUI_object mine = make_control(10, 0, 0, 10, 10);
    EXPECT_TRUE(mine.run_me());  // no hook: nothing
    EXPECT_EQ(mine.value, 0);
    // The second argument is the run hook, called once per run_me of an owner kind: two calls give
    // value 2. The picture kind never reaches it.
    set_user_kind_hooks(nullptr, [](GUI_object& c) { c.value++; });
    mine.run_me();
    mine.run_me();
    EXPECT_EQ(mine.value, 2);
    GUI_object picture = make_control(GUI_PICTURE, 0, 0, 10, 10);
    picture.run_me();
    EXPECT_EQ(picture.value, 0);
}
