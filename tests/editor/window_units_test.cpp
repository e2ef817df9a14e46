// The editor's windows as units over plain values, headless: the settings
// form and the file chooser draw with the toolkit's skin and take keys
// and clicks as the toolkit polls them.
#include <cstring>
#include <gtest/gtest.h>

#include "editor/file_chooser.h"
#include "editor/settings_form.h"
#include "headless.h"
#include "levelfile/setting_assignment.h"

using namespace kzx7;

namespace {

class WindowUnits : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless_allegro();
        reset_input(0, 0);
        std::memset(keyspressed, 0, sizeof keyspressed);
        cursorpress = false;
        skin = make_bitmap(325, 125);
        for (int sy = 0; sy < 125; sy += 25)
            for (int sx = 0; sx < 325; sx += 25) rectfill(skin, sx, sy, sx + 24, sy + 24, 1 + (sy / 25) * 13 + sx / 25);
        target = make_bitmap();
    }
    void TearDown() override {
        destroy_bitmap(skin);
        destroy_bitmap(target);
        reset_input();
    }
    // One frame with `k` down, then one with it up, as the owner runs them.
    template <class Run>
    window_outcome tap(int k, Run run) {
        press(k);
        const window_outcome o = run();
        end_frame();
        release(k);
        const window_outcome after = run();
        end_frame();
        return o != window_outcome::open ? o : after;
    }
    void end_frame() {
        cursorpress = (mouse_b & 1) != 0;
        clear_vkeybuf();
    }
    BITMAP* skin = nullptr;
    BITMAP* target = nullptr;
};

}  // namespace

TEST_F(WindowUnits, SettingsFormDrawsTypesTabsAndEnds) {
    level lvl;
    lvl.name = "Arena";
    const level_settings settings{10, 0, 16, 2, 5, 1};
    settings_form f;
    open_settings_form(f, setting_texts_of(lvl, settings));
    auto run = [&] { return run_settings_form(f, target, skin, key[KEY_ENTER] != 0); };

    clear_to_color(target, 0);
    EXPECT_EQ(run(), window_outcome::open);
    // The window frame's top-left cell at the window's corner.
    EXPECT_EQ(getpixel(target, f.window.x + 3, f.window.y + 3), 1 + 3 * 13);
    EXPECT_EQ(settings_form_texts(f).name, "Arena");

    tap(KEY_B, run);
    EXPECT_EQ(settings_form_texts(f).name, "b") << "the first key replaces";
    tap(KEY_TAB, run);
    tap(KEY_MINUS, run);
    tap(KEY_7, run);
    const setting_texts typed = settings_form_texts(f);
    EXPECT_EQ(typed.values[0], "-7") << "Tab moved on, and the new field's first key replaced its text";
    EXPECT_EQ(typed.values[1], "0");

    f.problem = "Not applied: something";
    tap(KEY_BACKSPACE, run);
    EXPECT_EQ(f.problem, "") << "a change of the texts takes back the refusal";
    EXPECT_EQ(tap(KEY_ENTER, run), window_outcome::enter);
    EXPECT_TRUE(f.window.open) << "Enter asks; the caller closes";
    EXPECT_EQ(tap(KEY_ESC, run), window_outcome::closed);
    EXPECT_FALSE(f.window.open);
}

TEST_F(WindowUnits, FileChooserPutsAChosenRowOnTheLine) {
    std::vector<std::string> names;
    for (int i = 0; i < 60; i++) names.push_back("level" + std::to_string(i) + ".map");
    file_chooser c;
    open_file_chooser(c, "Open a level", names, names.front(), true);
    auto run = [&] { return run_file_chooser(c, target, skin, key[KEY_ENTER] != 0); };
    EXPECT_EQ(c.names.size(), static_cast<std::size_t>(chooser_rows)) << "the list table's rows at most";
    EXPECT_STREQ(thebiglist[3], "level3.map");
    EXPECT_EQ(chooser_line(c), "level0.map");

    // A click on the fourth row of the list.
    const GUI_object& list = c.window.objects[0];
    mouse_x = c.window.x + list.x + 20;
    mouse_y = c.window.y + list.y + 4 + 3 * 8 + 2;
    mouse_b = 1;
    run();
    end_frame();
    mouse_b = 0;
    run();
    end_frame();
    EXPECT_EQ(chooser_line(c), "level3.map");

    // Typing goes to the line, which has the focus, replacing the chosen name.
    tap(KEY_X, run);
    EXPECT_EQ(chooser_line(c), "x");
    EXPECT_EQ(tap(KEY_ENTER, run), window_outcome::enter);
    EXPECT_EQ(chooser_line(c), "x") << "Enter over the list does not choose a row";

    file_chooser line_only;
    open_file_chooser(line_only, "Save as", {}, "arena.map", false);
    EXPECT_TRUE(line_only.names.empty());
    EXPECT_EQ(chooser_line(line_only), "arena.map");
}

// A name longer than its line shows its end inside the line, where the
// typing goes; the whole name stays on the line.
TEST_F(WindowUnits, ALongNameShowsItsEndInsideTheLine) {
    const std::string name = std::string(146, 'a') + ".map";
    file_chooser c;
    open_file_chooser(c, "Save as", {}, name, false);
    clear_to_color(target, 0);
    run_file_chooser(c, target, skin, key[KEY_ENTER] != 0);
    const GUI_object& line = c.window.objects[0];
    const int row = c.window.y + line.y + 8;
    const int right = c.window.x + line.x + line.width;
    EXPECT_EQ(count_colour(target, right + 1, row, c.window.x + c.window.width - 30, row + 7, Cblack), 0)
        << "no text past the line's right end";
    EXPECT_GT(count_colour(target, right - 60, row, right - 1, row + 7, Cblack), 0) << "the end shows";
    EXPECT_EQ(chooser_line(c), name);
}
