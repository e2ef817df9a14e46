// The editor's windows and file keys from inside: F6's settings, Ctrl+O,
// Ctrl+Shift+S, Ctrl+R, F2 over a file changed on disk, and the rule that
// while a window is open no other key acts.
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "editor/disk_ask.h"
#include "editor/editor_title.h"
#include "editor/editor_windows.h"
#include "editor/findings_view.h"
#include "editor/key_mute.h"
#include "editor/level_io.h"
#include "editor/recovery.h"
#include "editor/recovery_take.h"
#include "editor/unsaved_changes.h"
#include "editor_fixture.h"
#include "file_bytes.h"
#include "gui/rere.h"
#include "levelfile/level_writer.h"
#include "levelfile/setting_assignment.h"

using namespace kzx7;

namespace {

// A skin whose cells are flat colours: enough for the windows to draw.
BITMAP* flat_skin() {
    BITMAP* skin = make_bitmap(325, 125);
    for (int sy = 0; sy < 125; sy += 25)
        for (int sx = 0; sx < 325; sx += 25) rectfill(skin, sx, sy, sx + 24, sy + 24, 1 + (sy / 25) * 13 + sx / 25);
    return skin;
}

class Windows : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        std::memset(keyspressed, 0, sizeof keyspressed);
        std::memset(muted_keys, 0, sizeof muted_keys);
        skin = flat_skin();
        s->windows.skin = skin;
        settings = level_settings::from_globals();
        mkdir(folder, 0700);
        s->doc.path = path("one.map");
        remember_level_as_saved(s->doc);
    }
    void TearDown() override {
        settings.apply_to_globals();
        std::system((std::string("rm -rf ") + folder).c_str());
        destroy_bitmap(skin);
        EditorTest::TearDown();
    }
    static std::string path(const std::string& name) { return std::string(folder) + "/" + name; }

    // One key typed as a person does: down for a frame, up for a frame.
    void type(const std::string& text) {
        static const std::map<char, std::pair<int, bool>> keys = {{'-', {KEY_MINUS, false}},
                                                                  {'_', {KEY_MINUS, true}},
                                                                  {'.', {KEY_STOP, false}},
                                                                  {' ', {KEY_SPACE, false}},
                                                                  {'/', {KEY_SLASH, false}}};
        for (char c : text) {
            int k = 0;
            bool shift = false;
            if (c >= 'a' && c <= 'z')
                k = KEY_A + (c - 'a');
            else if (c >= 'A' && c <= 'Z')
                k = KEY_A + (c - 'A'), shift = true;
            else if (c >= '0' && c <= '9')
                k = KEY_0 + (c - '0');
            else
                k = keys.at(c).first, shift = keys.at(c).second;
            if (shift) press(KEY_LSHIFT);
            tap({k});
            if (shift) release(KEY_LSHIFT);
        }
    }
    void chord(std::initializer_list<int> keys) { tap(keys); }

    static constexpr const char* folder = "windows-test";
    BITMAP* skin = nullptr;
    level_settings settings;
};

using window_id = editor_windows::window_id;

}  // namespace

// Typing "pool" into the settings window fires neither P nor O, Esc closes
// it without leaving the editor, and the Esc still held after it leaves
// nothing either.
TEST_F(Windows, WhileAWindowIsOpenNoOtherKeyActs) {
    s->view.mode = mode_nav;
    tap({KEY_F6});
    ASSERT_EQ(s->windows.window, window_id::settings);
    type("pool");
    tap({KEY_TAB});  // not the texture chooser: the next field
    tap({KEY_1});    // not Map mode: a digit in the field
    EXPECT_EQ(s->selection.sel3, 0);
    EXPECT_EQ(s->view.mode, mode_nav);
    EXPECT_STREQ(s->windows.settings_window.window.objects[0].input, "pool");
    EXPECT_STREQ(s->windows.settings_window.window.objects[1].input, "1") << "the first key replaced the field's text";

    press(KEY_ESC);
    EXPECT_TRUE(frame()) << "Esc closes the window, it does not leave";
    EXPECT_EQ(s->windows.window, window_id::none);
    EXPECT_TRUE(frame()) << "the Esc that closed the window is still held";
    release(KEY_ESC);
    frame();
    EXPECT_EQ(s->doc.lvl.name, "None") << "Esc applies nothing";
    // A window opened again takes its keys at the first press.
    tap({KEY_F6});
    ASSERT_EQ(s->windows.window, window_id::settings);
    tap({KEY_ESC});
    EXPECT_EQ(s->windows.window, window_id::none) << "the first Esc closes the second window too";
    press(KEY_ESC);
    EXPECT_FALSE(frame()) << "a new Esc leaves";
}

// F6: a new name and a setting applied with Enter are one undo step, the
// level then counts as unsaved; a value the file cannot hold is refused
// with the words of `kzx7map set`, and nothing changes.
TEST_F(Windows, SettingsWindowAppliesOneUndoStep) {
    tap({KEY_F6});
    type("Arena_2");
    tap({KEY_TAB});
    type("-5");
    tap({KEY_ENTER});
    EXPECT_EQ(s->windows.window, window_id::none);
    EXPECT_EQ(s->doc.lvl.name, "Arena_2");
    EXPECT_EQ(s->doc.settings.of(topcolor), -5);
    EXPECT_EQ(topcolor, -5) << "published to the game's globals";
    EXPECT_TRUE(level_has_unsaved_changes(s->doc));
    EXPECT_NE(editor_title(*s, level_has_unsaved_changes(s->doc), 0, 0).find("one.map*"), std::string::npos);

    tap({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(s->doc.lvl.name, "None");
    EXPECT_EQ(s->doc.settings.of(topcolor), settings.of(topcolor));
    EXPECT_FALSE(level_has_unsaved_changes(s->doc));

    tap({KEY_F6});
    for (int i = 0; i < 6; i++) tap({KEY_TAB});  // the last setting, skyboxtype
    type("x");
    tap({KEY_ENTER});
    EXPECT_EQ(s->windows.window, window_id::settings) << "a refused value keeps the window open";
    EXPECT_NE(s->windows.settings_window.problem.find("skyboxtype wants a whole number"), std::string::npos)
        << s->windows.settings_window.problem;
    EXPECT_FALSE(level_has_unsaved_changes(s->doc));
}

// F2 over a file changed on disk asks first; F2 held does not answer; a
// new press after the release replaces, the outside version in .bak1. An
// unchanged file (or a touch) is saved at once, with no notice.
TEST_F(Windows, F2OverAChangeOnDiskAsksThenANewPressReplaces) {
    tap({KEY_F2});
    const std::string ours = file_bytes(s->doc.path);
    ASSERT_FALSE(ours.empty());
    s->doc.lvl.grid[3][3] = {257, 10};
    tap({KEY_F2});
    EXPECT_TRUE(s->notice.text.empty()) << "no notice when nothing changed on disk: " << s->notice.text;
    ASSERT_EQ(utimensat(AT_FDCWD, s->doc.path.c_str(), nullptr, 0), 0);  // a touch alone
    s->doc.lvl.grid[3][4] = {257, 10};
    tap({KEY_F2});
    EXPECT_TRUE(s->notice.text.empty()) << s->notice.text;

    const std::string outside = file_bytes(s->doc.path).replace(0, 4, "Set!");
    write_file(s->doc.path, outside);
    s->doc.lvl.grid[3][5] = {257, 10};
    press(KEY_F2);
    for (int i = 0; i < 5; i++) frame();  // held: it asks once and waits
    EXPECT_EQ(file_bytes(s->doc.path), outside);
    EXPECT_NE(s->notice.text.find("changed on disk"), std::string::npos);
    release(KEY_F2);
    frame();
    tap({KEY_F2});
    EXPECT_EQ(file_bytes(s->doc.path), level_text(s->doc.lvl, s->doc.settings));
    EXPECT_EQ(file_bytes(s->doc.path + ".bak1"), outside);
    EXPECT_FALSE(level_has_unsaved_changes(s->doc));
}

// F3 after the question loads the outside version; the editor's level is
// one undo step away.
TEST_F(Windows, F3AfterTheQuestionLoadsTheFileOnDisk) {
    tap({KEY_F2});
    auto other = std::make_unique<level>(s->doc.lvl);
    other->name = "Outside";
    write_file(s->doc.path, level_text(*other, s->doc.settings));
    ed.click(24, 24);  // paints the cell
    tap({KEY_F2});
    tap({KEY_F3});
    EXPECT_EQ(s->doc.lvl.name, "Outside");
    EXPECT_EQ(s->doc.lvl.grid[24][24].height, 0);
    tap({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(s->doc.lvl.grid[24][24].height, 10);
}

// Ctrl+O lists the folder's level files newest first; Enter opens the
// one on the line and F2 then writes into it. With unsaved changes the
// first Enter says so, the second keeps them as a recovery and opens.
TEST_F(Windows, CtrlOOpensAnotherFileOfTheFolder) {
    tap({KEY_F2});
    auto two = std::make_unique<level>(s->doc.lvl);
    two->name = "Two";
    write_file(path("two.map"), level_text(*two, s->doc.settings));
    write_file(path("notes.txt"), "not a level");
    const timespec old_times[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, s->doc.path.c_str(), old_times, 0), 0);
    s->doc.lvl.grid[3][5] = {257, 10};

    chord({KEY_LCONTROL, KEY_O});
    ASSERT_EQ(s->windows.window, window_id::open_file);
    EXPECT_EQ(s->selection.sel3, 0) << "the O of Ctrl+O is not Nav mode's link key";
    EXPECT_EQ(s->windows.chooser.names, (std::vector<std::string>{"two.map", "one.map"}));
    EXPECT_EQ(chooser_line(s->windows.chooser), "two.map");
    tap({KEY_ENTER});
    EXPECT_EQ(s->windows.window, window_id::open_file);
    EXPECT_NE(s->windows.chooser.problem.find("unsaved changes"), std::string::npos) << s->windows.chooser.problem;
    tap({KEY_ENTER});
    EXPECT_EQ(s->windows.window, window_id::none);
    EXPECT_EQ(s->doc.path, path("two.map"));
    EXPECT_EQ(s->doc.lvl.name, "Two");
    EXPECT_FALSE(level_has_unsaved_changes(s->doc));
    EXPECT_EQ(recovery_files(path("one.map")).size(), 1u) << "the unsaved work kept";

    s->doc.lvl.grid[1][1] = {256, 10};
    tap({KEY_F2});
    EXPECT_EQ(file_bytes(path("two.map")), level_text(s->doc.lvl, s->doc.settings));
}

// Ctrl+Shift+S saves under a typed name and goes on with that file; onto
// an existing file a second Enter replaces it; a name the file system
// refuses is refused with a line that says why.
TEST_F(Windows, CtrlShiftSSavesUnderANewName) {
    chord({KEY_LCONTROL, KEY_LSHIFT, KEY_S});
    ASSERT_EQ(s->windows.window, window_id::save_as);
    EXPECT_EQ(chooser_line(s->windows.chooser), "one.map");
    type("no-such-dir/x.map");
    tap({KEY_ENTER});
    EXPECT_NE(s->windows.chooser.problem.find("does not exist"), std::string::npos) << s->windows.chooser.problem;
    tap({KEY_DEL});
    type("new_one.map");
    tap({KEY_ENTER});
    EXPECT_EQ(s->windows.window, window_id::none);
    EXPECT_EQ(s->doc.path, path("new_one.map"));
    EXPECT_EQ(file_bytes(path("new_one.map")), level_text(s->doc.lvl, s->doc.settings));
    EXPECT_NE(editor_title(*s, false, 0, 0).find("new_one.map"), std::string::npos);

    write_file(path("taken.map"), "someone's");
    chord({KEY_LCONTROL, KEY_LSHIFT, KEY_S});
    type("taken.map");
    tap({KEY_ENTER});
    EXPECT_EQ(file_bytes(path("taken.map")), "someone's");
    EXPECT_NE(s->windows.chooser.problem.find("exists"), std::string::npos);
    tap({KEY_ENTER});
    EXPECT_EQ(s->doc.path, path("taken.map"));
    EXPECT_EQ(file_bytes(path("taken.map.bak1")), "someone's");
}

// Ctrl+R takes the newest recovery as unsaved changes, one undo step; F2
// saves it to the level and removes the recovery file; the next Ctrl+R
// takes the next one. Undone before the save, the recovery stays.
TEST_F(Windows, CtrlRTakesTheNewestRecoveryAndF2KeepsIt) {
    tap({KEY_F2});
    auto older = std::make_unique<level>(s->doc.lvl);
    older->name = "Older";
    auto newer = std::make_unique<level>(s->doc.lvl);
    newer->name = "Newer";
    write_file(s->doc.path + ".recover", level_text(*older, s->doc.settings));
    write_file(s->doc.path + ".recover2", level_text(*newer, s->doc.settings));
    const timespec old_times[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (s->doc.path + ".recover").c_str(), old_times, 0), 0);
    EXPECT_NE(recovery_notice(*s).find("2 recovery files"), std::string::npos) << recovery_notice(*s);

    chord({KEY_LCONTROL, KEY_R});
    EXPECT_EQ(s->doc.lvl.name, "Newer");
    EXPECT_TRUE(level_has_unsaved_changes(s->doc));
    EXPECT_FALSE(s->tools.active != editor_action::count) << "the R of Ctrl+R is not the rectangle tool";
    tap({KEY_LCONTROL, KEY_Z});
    EXPECT_EQ(s->doc.lvl.name, "None");
    tap({KEY_F2});
    EXPECT_EQ(access((s->doc.path + ".recover2").c_str(), F_OK), 0) << "undone, the recovery stays";

    chord({KEY_LCONTROL, KEY_R});
    EXPECT_EQ(s->doc.lvl.name, "Older") << "the next Ctrl+R takes the next one";
    tap({KEY_F2});
    EXPECT_EQ(access((s->doc.path + ".recover").c_str(), F_OK), -1) << "saved, the recovery goes";
    EXPECT_EQ(file_bytes(s->doc.path), level_text(s->doc.lvl, s->doc.settings));
}

// A tool's word leaves the title at the next change of the level.
TEST_F(Windows, AToolsMessageLeavesTheTitleAtTheNextChange) {
    s->doc.lvl.grid[25][25] = {261, 30};
    press(KEY_E);
    ed.click(25, 25);
    release(KEY_E);
    frame();
    EXPECT_NE(editor_title(*s, false, 0, 0).find("Picked texture 5"), std::string::npos);
    frame();
    EXPECT_NE(editor_title(*s, false, 0, 0).find("Picked texture 5"), std::string::npos) << "no change yet";
    ed.click(20, 20);  // paints: a change
    EXPECT_EQ(editor_title(*s, false, 0, 0).find("Picked"), std::string::npos);

    // The same word given again is new: a second paste of the same copy
    // is named though it changed the level.
    press(KEY_C);
    ed.click(25, 25);
    release(KEY_C);
    frame();
    for (int x : {22, 23}) {
        press(KEY_V);
        ed.click(x, 22);
        release(KEY_V);
        frame();
        EXPECT_NE(editor_title(*s, false, 0, 0).find(" - Pasted "), std::string::npos)
            << x << ": " << editor_title(*s, false, 0, 0);
    }
}

TEST(WrappedLines, EveryCharacterShowsOnAsManyLinesAsNeeded) {
    const std::string text = "error [3][4] object-in-wall: the object stands inside a wall and cannot be reached";
    const std::vector<std::string> lines = wrapped_lines(text, 30);
    std::string joined;
    for (const std::string& l : lines) {
        EXPECT_LE(l.size(), 30u) << l;
        joined += l;
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "error [3][4] object-in-wall: ");
    EXPECT_EQ(wrapped_lines(std::string(65, 'x'), 30).size(), 3u) << "a word longer than a line is cut";
    EXPECT_EQ(wrapped_lines("", 30), (std::vector<std::string>{""}));
}
