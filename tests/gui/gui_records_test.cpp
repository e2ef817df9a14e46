// Controls and windows: their defaults and the two copies that leave the
// focus flags and the window's `active` where they were.
#include <cstring>

#include "gui_fixture.h"

using namespace kzx7;

// Checks the defaults of controls and windows and their two equals copies. A default window is
// closed but active, has zero geometry and an empty title. Its control slots are all kind -1,
// enabled, zeroed and empty, with only slot 0 selected. GUI_object::equals copies each field but
// selected. GUI_window::equals copies its own fields and its controls the same way, but keeps the
// destination's active and focus flags. filled_control gives every field a non-default value, so
// any field a copy skips shows up as a mismatch.
TEST(GuiRecords, DefaultWindowHoldsTwentyEmptySlotsWithFocusOnTheFirst) {
    GUI_window w;
    EXPECT_EQ(w.tag, 0);
    EXPECT_EQ(w.x, 0);
    EXPECT_EQ(w.y, 0);
    EXPECT_EQ(w.height, 0);
    EXPECT_EQ(w.width, 0);
    EXPECT_EQ(w.color, 0);
    EXPECT_STREQ(w.title, "");
    EXPECT_FALSE(w.open);
    EXPECT_FALSE(w.dragging);
    EXPECT_EQ(w.current, 0);
    EXPECT_TRUE(w.active);
    for (int i = 0; i < GUI_WINDOW_CONTROLS; i++) {
        const GUI_object& c = w.objects[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(c.kind, -1);
        EXPECT_EQ(c.selected, i == 0);
        EXPECT_TRUE(c.enabled);
        EXPECT_STREQ(c.text, "");
        EXPECT_STREQ(c.input, "");
        // OR-ing the fields checks in one expectation that all of them are zero, since no set bit
        // can cancel another.
        EXPECT_EQ(c.state | c.value | c.minval | c.maxval | c.color | c.scroll, 0);
        EXPECT_EQ(c.x | c.y | c.width | c.height, 0);
    }
}

namespace {

GUI_object filled_control(bool selected) {
    GUI_object c;
    c.kind = 7;
    c.x = 11;
    c.y = 12;
    c.height = 13;
    c.width = 14;
    std::strcpy(c.text, "caption");
    std::strcpy(c.input, "typed");
    c.state = 1;
    c.selected = selected;
    c.value = 5;
    c.minval = 2;
    c.maxval = 9;
    c.color = 31;
    c.enabled = false;
    c.scroll = 3;
    return c;
}

// Compares every field but selected, which is the one flag both copies leave as the destination
// had it.
void expect_same_but_focus(const GUI_object& a, const GUI_object& b) {
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.width, b.width);
    EXPECT_STREQ(a.text, b.text);
    EXPECT_STREQ(a.input, b.input);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.minval, b.minval);
    EXPECT_EQ(a.maxval, b.maxval);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.enabled, b.enabled);
    EXPECT_EQ(a.scroll, b.scroll);
}

}  // namespace

TEST(GuiRecords, ControlCopyKeepsTheDestinationsFocusFlag) {
    for (bool source_focus : {false, true})
        for (bool dest_focus : {false, true}) {
            // All four pairs of source and destination focus are tried, so a copied flag fails in
            // at least one of them.
            SCOPED_TRACE(testing::Message() << source_focus << dest_focus);
            GUI_object dest;
            dest.selected = dest_focus;
            const GUI_object source = filled_control(source_focus);
            dest.equals(source);
            expect_same_but_focus(dest, source);
            EXPECT_EQ(dest.selected, dest_focus);
        }
}

TEST(GuiRecords, WindowCopyCarriesContentsButNotActiveOrFocusFlags) {
    GUI_window source;
    source.tag = 4;
    source.x = 40;
    source.y = 50;
    source.height = 100;
    source.width = 150;
    source.color = 252;
    std::strcpy(source.title, "Settings");
    source.open = true;
    source.dragging = true;
    source.current = 7;
    source.active = false;
    for (int i = 0; i < GUI_WINDOW_CONTROLS; i++) {
        // Only control 7 is selected, matching current 7. value = i makes each slot distinct, so a
        // control copied into the wrong slot fails.
        source.objects[i] = filled_control(i == 7);
        source.objects[i].value = i;
    }

    GUI_window dest;  // active, control 0 selected
    // Focus is moved from 0 to 3 in the destination, so the final check shows the flags were kept
    // and not reset to their default.
    dest.objects[0].selected = false;
    dest.objects[3].selected = true;
    dest.equals(source);

    EXPECT_EQ(dest.tag, 4);
    EXPECT_EQ(dest.x, 40);
    EXPECT_EQ(dest.y, 50);
    EXPECT_EQ(dest.height, 100);
    EXPECT_EQ(dest.width, 150);
    EXPECT_EQ(dest.color, 252);
    EXPECT_STREQ(dest.title, "Settings");
    EXPECT_TRUE(dest.open);
    EXPECT_TRUE(dest.dragging);
    EXPECT_EQ(dest.current, 7);
    EXPECT_TRUE(dest.active);
    for (int i = 0; i < GUI_WINDOW_CONTROLS; i++) {
        SCOPED_TRACE(i);
        expect_same_but_focus(dest.objects[i], source.objects[i]);
        EXPECT_EQ(dest.objects[i].selected, i == 3);
    }
}
