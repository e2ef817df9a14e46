/*
 * Checks the level text format from both sides: the writer's exact output for the example level,
 * how reals are printed, that a saved level loads back field for field, how many line feeds a file
 * holds, what loading leaves alone, which hand-written variations the loader accepts, and one
 * object's own line form. Several tests write and then read the same level_file_name on disk, so
 * each one writes its file before reading it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "editor/editor_state.h"
#include "example_level.h"
#include "level_compare.h"
#include "levelfile/level_file_format.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"

using namespace kzx7;

namespace {

TEST(LevelFile, ExampleLevelIsWrittenCharacterForCharacter) {
    auto l = example_level();
    const std::string text = level_text(*l, default_settings());
    EXPECT_EQ(text, example_file());
    // Cell [x][y] is line 3 + 50x + y.
    std::istringstream lines(text);
    std::string line;
    // Reading 1428 lines leaves the 1428th in line, and 1428 = 3 + 50·28 + 25, so it is cell
    // [28][25], stored as height 10 then code 256.
    for (int i = 1; i <= 1428; i++) std::getline(lines, line);
    EXPECT_EQ(line, "10,256");
    // The file on disk must hold the same bytes as level_text, so saving adds nothing of its own.
    EXPECT_TRUE(save_level_file(level_file_name, *l, default_settings()).ok);
    EXPECT_EQ(file_bytes(level_file_name), example_file());
}

TEST(LevelFile, RealsAreWrittenAsPercentGAndObjectRealsThroughSinglePrecision) {
    auto l = start_up_level();
    l->object_count = 1;
    object& o = l->objects[0];
    o.pos = vector(1.0 / 3, -3.25, 1234567);
    o.vel = vector(0.1, 0.5, -0.0001);
    o.factor = 25.0;
    o.tex = 3;
    l->nav_count = 1;
    l->navs[0].pos = vector(0.1, 1e-5, 0);
    l->navs[0].type = 2;
    // Settings in saved order: topcolor 1, bottomcolor 2, moon_sun 3, ceiling_height 0.1,
    // gravconst 1/3, skyboxtype 4.
    const level_settings st{1, 2, 3, 0.1, 1.0 / 3, 4};

    const std::string text = level_text(*l, st);
    // Under %g's six significant digits, 1/3 prints as 0.333333.
    EXPECT_NE(text.find("\n1,2,3,0.1,0.333333,4\n"), std::string::npos);
    // 0.1 in single precision is 0.100000001..., still "0.1" at 6 digits.
    EXPECT_NE(text.find("\n0.333333,-3.25,1.23457e+06,0.1,0.5,-0.0001,25,0,-1,0,3,0\n"), std::string::npos);
    // A point's line holds its four next entries, pos x, pos y and type, with no pos z. 1e-5
    // prints as 1e-05 because %g turns to exponent form below 1e-4.
    EXPECT_NE(text.find("\n-1,-1,-1,-1,0.1,1e-05,2\n"), std::string::npos);
}

// A level with something in every stored field, values the editor makes.
std::unique_ptr<level> busy_level() {
    // Values vary so that neighbouring cells, objects and points differ. The next entries run from
    // -1 to 50 and kind cycles through 0..10.
    auto l = start_up_level();
    l->name = "Paper Hills";
    l->header_value = -12;
    for (int x = 0; x < 50; x++)
        for (int y = 0; y < 50; y++) l->grid[x][y] = {(x * 7 + y) % 300, (x + y) % 4 * 10};
    l->object_count = 100;
    for (int i = 0; i < 100; i++) {
        object& o = l->objects[i];
        o.pos = vector(i % 50, -(i / 3), i % 2 ? 2.0 : 0.0);
        o.vel = vector(0.5 * i, -0.25, 0);
        o.factor = 1.0;
        o.param = i - 7;
        o.ival = i % 5 - 1;
        o.amount = 1000 + i;
        o.tex = i;
        o.kind = i % 11;
    }
    l->nav_count = 50;
    for (int i = 0; i < 50; i++) {
        Nav_point& n = l->navs[i];
        n.pos = vector(i, 49 - i, 0);
        n.type = i % 4;
        for (int k = 0; k < 4; k++) n.next[k] = (i + k) % 52 - 1;
    }
    return l;
}

TEST(LevelFile, SaveThenLoadRestoresEveryStoredFieldExactly) {
    auto saved = busy_level();
    const level_settings st{7, 9, 21, 2.5, 0.75, 3};
    // Every setting differs from the defaults, so a setting the loader skipped would show.
    ASSERT_TRUE(save_level_file(level_file_name, *saved, st).ok);

    auto loaded = std::make_unique<level>();
    level_settings got = default_settings();
    load_report r = load_level_file(level_file_name, *loaded, got);
    ASSERT_TRUE(r.ok) << r.describe(level_file_name);
    // A file made by the writer must raise no notes at all.
    EXPECT_TRUE(r.notes.empty());
    EXPECT_EQ(every_setting(got), every_setting(st));
    // Home is rebuilt from pos; everything else the file stores comes back
    // as it was, and the slots' run-time fields keep their defaults.
    for (object& o : saved->objects) o.home = o.pos;
    // every_field turns each level into a string, so one comparison covers the level and a
    // mismatch shows as a text difference.
    EXPECT_EQ(every_field(*loaded), every_field(*saved));
}

TEST(LevelFile, FileHoldsOneLineFeedPerRecordAndTheNoticeLast) {
    for (int objects : {0, 1, 100})
        for (int navs : {0, 3, 50}) {
            auto l = busy_level();
            l->object_count = objects;
            l->nav_count = navs;
            const std::string text = level_text(*l, default_settings());
            // Each record line ends in exactly one line feed. The name, the settings, 2500 cell
            // lines and the two counts give 2504, plus one per object and one per point. Slots
            // past the counts are not written.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2504 + objects + navs);
            // The notice follows the last line feed, so it is the file's final text and carries no
            // line feed of its own.
            EXPECT_EQ(text.substr(text.rfind('\n') + 1), level_file_notice);
        }
}

TEST(LevelFile, LoadingKeepsWhatTheFileDoesNotStore) {
    auto saved = start_up_level();
    saved->object_count = 5;
    for (int i = 0; i < 5; i++) {
        saved->objects[i].tex = i;
        saved->objects[i].pos = vector(i, i, 0);
    }
    saved->nav_count = 1;
    saved->navs[0].type = 1;
    ASSERT_TRUE(save_level_file(level_file_name, *saved, default_settings()).ok);

    // Two more objects and points placed after saving, run-time fields set.
    level now = *saved;
    now.object_count = 7;
    for (int i = 0; i < 7; i++) {
        now.objects[i].tex = 10 + i;
        now.objects[i].timer = 0.5;
        now.objects[i].holder = 3;
    }
    now.nav_count = 3;
    for (int i = 0; i < 3; i++) {
        now.navs[i].type = 2;
        now.navs[i].pos.z = 4.5;
    }
    level_settings st = default_settings();
    // Reload the five-object file over the edited copy.
    ASSERT_TRUE(load_level_file(level_file_name, now, st).ok);

    EXPECT_EQ(now.object_count, 5);
    for (int i = 0; i < 100; i++) {
        // Slots 5 and 6 lie past the file's count, and their tex goes back to -1. Yet timer and
        // holder keep 0.5 and 3 in every slot below 7: stored fields are reset and run-time fields
        // are not.
        EXPECT_EQ(now.objects[i].tex, i < 5 ? i : -1) << i;
        EXPECT_EQ(now.objects[i].timer, i < 7 ? 0.5 : -2.0) << i;
        EXPECT_EQ(now.objects[i].holder, i < 7 ? 3 : -1) << i;
    }
    EXPECT_EQ(now.nav_count, 1);
    EXPECT_EQ(now.navs[0].type, 1);
    // The file does not store a point's pos z, so 4.5 survives even in the loaded point 0.
    EXPECT_EQ(now.navs[0].pos.z, 4.5);
    EXPECT_EQ(now.navs[1].type, 2);  // entries from nav_count up keep what they held
    EXPECT_EQ(now.navs[2].pos.z, 4.5);
}

TEST(LevelFile, HandWrittenDetailsAreAccepted) {
    std::string text = example_file();
    // A real of the settings line as a person may write it.
    text.replace(text.find("10,0,16,2,5,1"), 13, "10,0,16,2.5,5,1");
    // A name longer than the 39 characters the level keeps.
    text.replace(0, 4, std::string(45, 'n'));
    // Lines ended with CR LF.
    std::string crlf;
    for (char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    // The LF and CR LF texts must load alike. A CR before each line feed raises no note of its
    // own.
    for (const std::string& file : {text, crlf}) {
        auto l = start_up_level();
        level_settings st = default_settings();
        std::istringstream in(file);
        load_report r = load_level(in, *l, st);
        ASSERT_TRUE(r.ok) << r.describe("text");
        // The hand-written 2.5 in the settings line is read as a real.
        EXPECT_EQ(st.of(ceiling_height), 2.5);
        EXPECT_EQ(l->name, std::string(39, 'n'));
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].line, 1);
        EXPECT_EQ(r.notes[0].kind, note_kind::name_cut);
        EXPECT_EQ(l->object_count, 1);
        EXPECT_EQ(l->objects[0].pos.x, 30);
        EXPECT_EQ(l->objects[0].home.y, 20);
        EXPECT_EQ(l->objects[0].ival, -1);
        EXPECT_EQ(l->navs[0].pos.x, 12);
        EXPECT_EQ(l->navs[0].type, 0);
        EXPECT_EQ(l->grid[28][28].code, 257);
    }
}

TEST(LevelFile, ObjectTextFormReadsBackWithHomeSetToPos) {
    object o;
    o.pos = vector(3, 4, 2);
    o.vel = vector(0.5, 0, -1);
    o.factor = 1.0;
    o.param = 40;
    o.amount = 41;
    o.tex = 2;
    o.kind = 9;
    std::stringstream line;
    // f_save writes the twelve fields separated by commas and ends the line with a line feed.
    o.f_save(line);
    EXPECT_EQ(line.str(), "3,4,2,0.5,0,-1,1,40,-1,41,2,9\n");
    object back;
    back.timer = 0.25;
    // Loading from the same stream reads back the line just written.
    ASSERT_TRUE(back.f_load(line));
    EXPECT_EQ(back.pos.z, 2);
    EXPECT_EQ(back.home.x, 3);
    EXPECT_EQ(back.home.z, 2);
    EXPECT_EQ(back.vel.x, 0.5);
    EXPECT_EQ(back.param, 40);
    EXPECT_EQ(back.amount, 41);
    EXPECT_EQ(back.kind, 9);
    EXPECT_EQ(back.timer, 0.25);  // not stored, not touched
    // This line has nine of the twelve fields and no line feed, so f_load fails and the object
    // keeps tex -1.
    std::istringstream cut("3,4,2,0.5,0,-1,1,40,-1");
    object untouched;
    EXPECT_FALSE(untouched.f_load(cut));
    EXPECT_EQ(untouched.tex, -1);
}

}  // namespace
