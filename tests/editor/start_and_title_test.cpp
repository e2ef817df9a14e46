// The level named on the command line at start-up, the window title, and
// when the frame loops may rest.
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

#include "edit/edit_history.h"
#include "editor/editor_title.h"
#include "editor/start_level.h"
#include "editor/unsaved_changes.h"
#include "editor_fixture.h"
#include "levelfile/level_writer.h"
#include "screen/input_activity.h"

using namespace kzx7;

namespace {

// This program's own level file: tests of other programs run beside it.
const char* const start_level_file = "start-level-test.map";

class StartLevel : public ::testing::Test {
protected:
    void SetUp() override {
        unlink(start_level_file);
        kept = level_settings::from_globals();
        reset_input(600, 460);
    }
    void TearDown() override {
        unlink(start_level_file);
        kept.apply_to_globals();
        reset_input();
    }
    // The editor as main() starts it on `start_level_file`.
    std::unique_ptr<editor_screen> start() {
        auto ed = std::make_unique<editor_screen>();
        ed->s->doc.path = start_level_file;
        loaded = open_start_level(ed->s->doc, ed->s->notice);
        publish_world_settings(ed->s->doc.settings);
        return ed;
    }
    level_settings kept;
    bool loaded = false;
};

TEST_F(StartLevel, AnExistingFileIsOpenedAsIfF3LoadedItAndCountsAsSaved) {
    auto other = std::make_unique<level>();
    other->name = "Arena";
    other->grid[3][4] = {270, 40};
    other->nav_count = 1;
    other->navs[0].type = 0;
    const level_settings settings{12, 3, 26, 2.5, 4.5, 2};
    ASSERT_TRUE(save_level_file(start_level_file, *other, settings).ok);

    auto ed = start();
    editor_state& s = *ed->s;
    EXPECT_TRUE(loaded);
    EXPECT_EQ(s.doc.lvl.name, "Arena");
    EXPECT_EQ(s.doc.lvl.grid[3][4].code, 270);
    EXPECT_EQ(s.doc.lvl.grid[28][25].code, 0);  // no preset cells
    EXPECT_EQ(level_text(s.doc.lvl, s.doc.settings), level_text(*other, settings));
    EXPECT_FALSE(level_has_unsaved_changes(s.doc));
    EXPECT_EQ(undo_count(s.doc.history), 0u);
    EXPECT_TRUE(s.notice.text.empty());
}

TEST_F(StartLevel, AMissingOrUnreadableFileLeavesTheStartUpLevel) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        bool notice;
    } cases[] = {
        {"no file", nullptr, false},
        {"not a level", "this is not a level\n", true},
        {"empty", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unlink(start_level_file);
        if (c.content) {
            FILE* f = std::fopen(start_level_file, "w");
            std::fputs(c.content, f);
            std::fclose(f);
        }
        auto ed = start();
        editor_state& s = *ed->s;
        EXPECT_FALSE(loaded);
        EXPECT_EQ(s.doc.lvl.grid[28][25].code, 256);
        EXPECT_EQ(s.doc.lvl.name, "None");
        EXPECT_EQ(moon_sun, 16);
        EXPECT_FALSE(level_has_unsaved_changes(s.doc));
        EXPECT_EQ(undo_count(s.doc.history), 0u);
        EXPECT_EQ(s.notice.text.rfind("Not opened: ", 0) == 0, c.notice) << s.notice.text;
        EXPECT_LE(s.notice.text.size(), 78u);
    }
}

TEST(EditorTitle, FileUnsavedMarkModeAndTheCellUnderTheMouse) {
    editor_screen ed;
    editor_state& s = *ed.s;
    s.doc.path = "arena.map";
    // The view centre (25, 25) is drawn at (320, 240): cell [x][y] covers
    // 320 + 50 (x - 25) up to 49 pixels further, and likewise for y.
    struct Case {
        int mode, mx, my;
        bool unsaved;
        double view_x;
        const char* title;
    } cases[] = {
        {mode_map, 320, 240, false, 25, "kzx7lev - arena.map - Map - [25][25]"},
        {mode_object, 319, 289, true, 25, "kzx7lev - arena.map* - Object - [24][25]"},
        {mode_nav, 639, 479, false, 25, "kzx7lev - arena.map - Nav point - [31][29]"},
        // The band left of column 0 counts as column 0, as for a click.
        {mode_map, 300, 240, false, 0, "kzx7lev - arena.map - Map - [0][25]"},
        // Off the grid: no cell.
        {mode_map, 250, 240, false, 0, "kzx7lev - arena.map - Map"},
        {mode_map, 320, 240, true, 50, "kzx7lev - arena.map* - Map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        s.view.mode = c.mode;
        s.view.center.x = c.view_x;
        EXPECT_EQ(editor_title(s, c.unsaved, c.mx, c.my), c.title);
    }
}

// A frame runs at first, while anything is held or changes by itself, and
// after every input event; then one frame shows the result, and the loop
// rests until the next event.
TEST(IdleWatch, AFrameRunsForEveryInputAndOnceMoreAfterIt) {
    idle_watch w;
    EXPECT_TRUE(frame_needed(w, 0, false, false));   // the first frame
    EXPECT_FALSE(frame_needed(w, 0, false, false));  // nothing since: rest
    EXPECT_TRUE(frame_needed(w, 1, true, false));    // a key went down
    EXPECT_TRUE(frame_needed(w, 1, true, false));    // and is held
    EXPECT_TRUE(frame_needed(w, 2, false, false));   // released: its last effect is drawn
    EXPECT_FALSE(frame_needed(w, 2, false, false));
    EXPECT_TRUE(frame_needed(w, 2, false, true));    // a timed text shows
    EXPECT_FALSE(frame_needed(w, 2, false, false));
    EXPECT_TRUE(frame_needed(w, 5, false, false));   // the mouse moved
    EXPECT_FALSE(frame_needed(w, 5, false, false));
}

}  // namespace
