/*
 * Feeds the loader spoiled versions of one valid file and requires each to fail, naming the file
 * line and the field at fault, while the level and settings it was loading into stay exactly as
 * they were. good_file supplies the text, after_line and replace_line cut or rewrite it line by
 * line, and some_level gives a target that differs from a fresh level everywhere, so any partial
 * write shows. A missing path, a directory in the file's place, and files that are odd but
 * complete are checked as well.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "editor/editor_state.h"
#include "level_compare.h"
#include "levelfile/level_file_format.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"

using namespace kzx7;

namespace {

// A valid file with two objects and two points, as text to spoil.
std::string good_file() {
    level l;
    set_preset_cells(l);
    l.object_count = 2;
    for (int i = 0; i < 2; i++) {
        l.objects[i].tex = i;
        l.objects[i].pos = vector(10 + i, 20, 0);
    }
    l.nav_count = 2;
    for (int i = 0; i < 2; i++) {
        l.navs[i].type = 0;
        l.navs[i].pos = vector(5, 6 + i, 0);
    }
    return level_text(l, {10, 0, 16, 2.0, 5.0, 1});
}

// The offset just after the n-th line feed.
size_t after_line(const std::string& s, int n) {
    size_t at = 0;
    // Each step starts after the previous line feed, and s must hold at least n of them. When n is
    // 0, the result is 0, the start of the text.
    for (int i = 0; i < n; i++) at = s.find('\n', at) + 1;
    return at;
}

std::string replace_line(std::string s, int line, const std::string& with) {
    const size_t from = after_line(s, line - 1);
    // If no line feed follows the line, the count runs past the end and replace stops at the end
    // of s.
    return s.replace(from, s.find('\n', from) - from, with);
}

// A level that differs from a fresh one everywhere, loaded into.
std::unique_ptr<level> some_level() {
    auto l = std::make_unique<level>();
    l->name = "Before";
    l->header_value = 5;
    for (int x = 0; x < 50; x++)
        for (int y = 0; y < 50; y++) l->grid[x][y] = {x, y};
    l->object_count = 3;
    for (int i = 0; i < 3; i++) l->objects[i].tex = 7;
    l->nav_count = 1;
    l->navs[0].type = 2;
    return l;
}

TEST(MalformedFile, EachLeavesTheLevelAndSettingsExactlyAsTheyWere) {
    const std::string good = good_file();
    const struct Case {
        const char* what;
        std::string text;
        int line;  // where the problem is reported
        const char* message_part;
    } cases[] = {
        {"empty file", "", 1, "empty"},
        {"cut inside the settings line", good.substr(0, after_line(good, 1) + 4), 2, "ends inside bottomcolor"},
        {"cut in the middle of the grid", good.substr(0, after_line(good, 1000)), 1001, "cell [19][48] height"},
        {"cut inside a cell line", good.substr(0, after_line(good, 1000) + 1), 1001, "cell [19][48] height"},
        {"cut before the object count", good.substr(0, after_line(good, 2502)), 2503, "object count"},
        {"cut inside an object line", good.substr(0, after_line(good, 2503) + 12), 2504, "object 0"},
        {"second object missing", good.substr(0, after_line(good, 2504)), 2505, "object 1 pos x"},
        {"cut before the navigation count", good.substr(0, after_line(good, 2505)), 2506, "navigation count"},
        {"last point's type without its line feed", good.substr(0, after_line(good, 2508) - 1), 2508,
         "navigation point 1 type"},
        {"object count above 100", replace_line(good, 2503, "101"), 2503, "object count 101 is outside 0..100"},
        {"object count below 0", replace_line(good, 2503, "-1"), 2503, "object count -1"},
        {"navigation count above 50", replace_line(good, 2506, "51"), 2506, "navigation count 51 is outside 0..50"},
        {"navigation count below 0", replace_line(good, 2506, "-3"), 2506, "navigation count -3"},
        {"name of 100 characters", replace_line(good, 1, std::string(100, 'x') + ",0"), 1, "longer than 99"},
        {"integer field of 10 characters", replace_line(good, 7, "1234567890,0"), 7, "cell [0][4] height"},
        {"real field of 30 characters", replace_line(good, 2, "10,0,16," + std::string(30, '1') + ",5,1"), 2,
         "ceiling_height is longer than 29"},
        {"count field of 10 characters", replace_line(good, 2503, "0000000002"), 2503, "longer than 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the same file on disk before loading it.
        write_file(level_file_name, c.text);
        auto l = some_level();
        const std::string before = every_field(*l);
        // These settings differ from both the defaults and good_file's 10,0,16,2,5,1, so a setting
        // written before the failure would show.
        level_settings st{1, 2, 3, 4.5, 6.5, 7};
        const std::string settings_before = every_setting(st);

        load_report r = load_level_file(level_file_name, *l, st);
        EXPECT_FALSE(r.ok);
        // The reported line is where reading stopped. A file cut after line n reports line n + 1,
        // where the missing field would be.
        EXPECT_EQ(r.problem.line, c.line) << r.describe(level_file_name);
        EXPECT_NE(r.problem.message.find(c.message_part), std::string::npos) << r.describe(level_file_name);
        EXPECT_EQ(every_field(*l), before);
        EXPECT_EQ(every_setting(st), settings_before);
    }
}

TEST(MalformedFile, MissingOrUnreadableFileLeavesTheLevel) {
    // unlink and rmdir clear a file or a directory left at the path, whichever is there; the other
    // call simply fails.
    unlink(level_file_name);
    rmdir(level_file_name);
    for (bool directory : {false, true}) {
        if (directory) {
            // The second pass puts a directory where the file is expected.
            ASSERT_EQ(mkdir(level_file_name, 0755), 0);
        }
        auto l = some_level();
        const std::string before = every_field(*l);
        level_settings st{1, 2, 3, 4.5, 6.5, 7};
        load_report r = load_level_file(level_file_name, *l, st);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.problem.line, 0);
        EXPECT_NE(r.describe(level_file_name).find(directory ? "directory" : "No such file"), std::string::npos)
            << r.describe(level_file_name);
        EXPECT_EQ(every_field(*l), before);
        EXPECT_EQ(st.of(moon_sun), 3);
    }
    // Remove the directory so later tests can write the file again.
    rmdir(level_file_name);
}

TEST(MalformedFile, OddButCompleteFilesLoadWithNotes) {
    const std::string good = good_file();
    // A cell line with a third field shifts every field after it by one:
    // still a complete file, but the notes point at the line.
    const std::string shifted = replace_line(good, 10, "0,0,0");
    auto l = some_level();
    level_settings st{};
    std::istringstream in(shifted + "\n");
    load_report r = load_level(in, *l, st);
    ASSERT_FALSE(r.notes.empty());
    EXPECT_EQ(r.notes[0].line, 10);
    EXPECT_EQ(r.notes[0].kind, note_kind::wrong_separator);
    EXPECT_NE(r.notes[0].message.find("cell [0][7] code ends with \",\""), std::string::npos) << r.notes[0].message;
    // Every field after the shift is out of place; only the first notes are kept.
    EXPECT_EQ(r.notes.size(), static_cast<size_t>(load_report::max_notes));
    // Notes past load_report::max_notes are only counted in notes_left_out. With every later field
    // misplaced, that count passes 4000.
    EXPECT_GT(r.notes_left_out, 4000);

    const std::string letters = replace_line(good, 3, "1O,0");
    auto m = some_level();
    std::istringstream in2(letters);
    r = load_level(in2, *m, st);
    // A letter inside a number raises a note, not a failure. Digits accumulate as value·10 + (c −
    // '0'), so "1O" gives 1·10 + ('O' − '0' = 31) = 41.
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0].line, 3);
    EXPECT_EQ(m->grid[0][0].height, 41);  // "O" weighs 31 like any character, "1" 10
}

}  // namespace
