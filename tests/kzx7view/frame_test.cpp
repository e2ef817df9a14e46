// Whole viewer frames, headless: the arrow keys walk by the measured frame
// time, S opens the settings window whose clicks change the sky at once, R
// reads the level file again all or nothing, so does a save noticed on
// disk, Esc leaves, and the level file is never written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "file_bytes.h"
#include "headless.h"
#include "kzx7view/settings_window.h"
#include "kzx7view/viewer_frame.h"
#include "kzx7view/viewer_objects.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"
#include "levelfile/setting_assignment.h"
#include "match/fps_counter.h"
#include "match/messages.h"
#include "screen/text_output.h"

using namespace kzx7;

namespace {

constexpr double dt = 0.05;
const char* const map_file = "kzx7.map";

class ViewerFrame : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless_allegro();
        set_text_mode(-1);
        reset_input(0, 0);
        clear_vkeybuf();
        cursorpress = false;
        messtime = 0;
        skin = load_bitmap(artwork_path("skin.bmp").c_str(), nullptr);
        ASSERT_NE(skin, nullptr);
        back = make_bitmap();

        // A room of cells 5..15 with a Warp In at (8, 10), a Shooter at
        // (12, 10) and a sky with a sun that the settings window cannot show
        // (moon_sun 255 names no picture).
        auto lvl = std::make_unique<level>();
        lvl->name = "Room";
        for (int i = 5; i <= 15; i++) {
            lvl->grid[i][5] = lvl->grid[i][15] = {256, 10};
            lvl->grid[5][i] = lvl->grid[15][i] = {257, 10};
        }
        object& warp = lvl->objects[0];
        warp.pos = vector(8, 10, 2);
        warp.tex = 17;
        warp.kind = kind_warp_in;
        object& shooter = lvl->objects[1];
        shooter.pos = vector(12, 10, 0);
        shooter.tex = 18;
        shooter.kind = kind_shooter;
        shooter.amount = 1;
        lvl->object_count = 2;
        saved = {10, 20, 255, 2.0, 5.0, 1};
        write_file(map_file, level_text(*lvl, saved));
        original = file_bytes(map_file);

        topcolor = 99;  // whatever was set before the level was read
        v = std::make_unique<viewer_state>(project_textures(), skin);
        ASSERT_TRUE(load_viewer_level(*v).ok);
    }
    void TearDown() override {
        reset_input(0, 0);
        clear_vkeybuf();
        destroy_bitmap(back);
        if (skin) destroy_bitmap(skin);
    }

    bool frame() { return run_viewer_frame(*v, back, nullptr, dt); }
    void frames(int n) {
        for (int i = 0; i < n; i++) frame();
    }
    void tap(int k) {
        press(k);
        frame();
        release(k);
        frame();
    }
    void click(int x, int y) {
        mouse_x = x;
        mouse_y = y;
        mouse_b = 1;
        frame();
        mouse_b = 0;
        frame();
    }

    BITMAP* skin = nullptr;
    BITMAP* back = nullptr;
    level_settings saved{};
    std::string original;
    std::unique_ptr<viewer_state> v;
};

TEST_F(ViewerFrame, StartsOnTheWarpInWithTheLevelsSky) {
    EXPECT_EQ(v->eye.pos.x, 8);
    EXPECT_EQ(v->eye.pos.y, 10);
    EXPECT_EQ(topcolor, 10);
    EXPECT_EQ(bottomcolor, 20);
    EXPECT_EQ(v->lvl.name, "Room");
    EXPECT_EQ(count_shooters(v->objects), 1);
}

TEST_F(ViewerFrame, ArrowKeysWalkAndTurnUntilAWall) {
    press(KEY_UP);
    frames(10);  // 10 frames of 0.05 s at 3 cells a second
    EXPECT_NEAR(v->eye.pos.x, 8 + 1.5, 1e-9);
    frames(100);  // the east wall is cell 15, from x 14.5
    EXPECT_NEAR(v->eye.pos.x, 14.5 - eye_radius, 0.1);
    release(KEY_UP);

    press(KEY_LEFT);
    frames(5);
    release(KEY_LEFT);
    EXPECT_NEAR(v->eye.angle, 2 * 3.141592653589793 - 5 * dt * turn_speed, 1e-9);
    press(KEY_DOWN);
    frames(4);
    release(KEY_DOWN);
    EXPECT_LT(v->eye.pos.x, 14.5 - eye_radius - 0.5);
}

TEST_F(ViewerFrame, SettingsKeyTogglesOncePerPressAndTakesTheArrows) {
    press(settings_key);
    frames(5);  // held: still one toggle
    release(settings_key);
    frame();
    ASSERT_TRUE(v->windows[0].open);

    const vector before = v->eye.pos;
    press(KEY_UP);
    frames(5);
    release(KEY_UP);
    EXPECT_EQ(v->eye.pos.x, before.x) << "the open window owns the arrows";

    tap(settings_key);
    EXPECT_FALSE(v->windows[0].open);
}

TEST_F(ViewerFrame, ClicksInTheWindowChangeTheSkyAtOnceAndNeverTheFile) {
    tap(settings_key);
    const GUI_window& w = v->windows[0];
    EXPECT_EQ(moon_sun, 255) << "opening the window leaves a value it cannot show alone";

    // Row 3 of the style list: rows are 8 pixels from 4 below the list's top.
    const GUI_object& style = w.objects[sc_style];
    click(w.x + style.x + 40, w.y + style.y + 4 + 3 * 8 + 3);
    EXPECT_EQ(skyboxtype, 3);
    EXPECT_EQ(topcolor, 10) << "only the clicked control's setting changes";
    EXPECT_EQ(moon_sun, 255);

    // The sky slider, 150 wide over 0..255: 50 pixels in gives 50 / 125 * 255.
    const GUI_object& sky = w.objects[sc_sky];
    click(w.x + sky.x + 50, w.y + sky.y + 10);
    EXPECT_EQ(topcolor, 102);
    EXPECT_STREQ(w.objects[sc_values].text, "Style 3  Sky 102  Ground 20  Sun 255");
    // The title names the command that would keep what the window shows.
    const std::string title = viewer_title(*v);
    const std::string keep = "keep with: kzx7map set " + shell_word(v->level_path) +
                             " topcolor=102 bottomcolor=20 moon_sun=255 ceiling_height=";
    EXPECT_NE(title.find(keep), std::string::npos) << title;
    EXPECT_NE(title.find(" skyboxtype=3"), std::string::npos) << title;

    // The restore button brings back what the level file says.
    const GUI_object& restore = w.objects[sc_restore];
    click(w.x + restore.x + 20, w.y + restore.y + 10);
    EXPECT_EQ(skyboxtype, 1);
    EXPECT_EQ(topcolor, 10);
    EXPECT_EQ(file_bytes(map_file), original);
}

TEST_F(ViewerFrame, DraggingTheTitleBarMovesTheWindow) {
    tap(settings_key);
    GUI_window& w = v->windows[0];
    const int x0 = w.x, y0 = w.y;
    mouse_x = x0 + 50;
    mouse_y = y0 + 10;
    mouse_b = 1;
    frame();
    mouse_x += 30;
    mouse_y += 20;
    frame();
    mouse_b = 0;
    frame();
    EXPECT_EQ(w.x, x0 + 30);
    EXPECT_EQ(w.y, y0 + 20);
    EXPECT_FALSE(w.dragging);
}

TEST_F(ViewerFrame, ReloadTakesAChangedFileAndKeepsTheEyeOutOfNewWalls) {
    v->eye.angle = 1.0;
    frames(3);
    // The designer paints a wall where the eye stands, a new sky, and
    // removes the Shooter, then saves.
    auto changed_level = std::make_unique<level>();
    level& changed = *changed_level;
    level_settings s = saved;
    ASSERT_TRUE(load_level_file(map_file, changed, s).ok);
    changed.grid[8][10] = {258, 20};
    changed.objects[1].tex = -1;
    s.of(skyboxtype) = 4;
    s.of(topcolor) = 3;
    write_file(map_file, level_text(changed, s));

    tap(reload_key);
    EXPECT_EQ(skyboxtype, 4);
    EXPECT_EQ(topcolor, 3);
    EXPECT_EQ(v->saved.of(skyboxtype), 4);
    EXPECT_EQ(v->lvl.grid[8][10].height, 20);
    EXPECT_EQ(count_shooters(v->objects), 0);
    EXPECT_TRUE(eye_fits(v->lvl.grid, v->eye.pos.x, v->eye.pos.y));
    EXPECT_EQ(v->eye.angle, 1.0);
    EXPECT_STREQ(messchar, "Level reloaded");
    EXPECT_GT(messtime, 0);
}

// A cut file, or something that is not a file at all, is not read (a FIFO
// without blocking the viewer); the level on show stays.
TEST_F(ViewerFrame, ABrokenFileOrNoFileLeavesTheLevelAsItWas) {
    const std::string cut = original.substr(0, original.size() / 2);
    const struct {
        const char* what;
        int (*make)(const char* path);
        const char* says;
    } cases[] = {
        {"cut in half", nullptr, "Not reloaded: kzx7.map:"},
        {"a FIFO", [](const char* p) { return mkfifo(p, 0600); }, "Not reloaded: \"kzx7.map\" is a FIFO (named pipe)"},
        {"a directory", [](const char* p) { return mkdir(p, 0700); }, "Not reloaded: \"kzx7.map\" is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.make) {
            ASSERT_EQ(unlink(map_file), 0);
            ASSERT_EQ(c.make(map_file), 0);
        } else {
            write_file(map_file, cut);
        }
        tap(reload_key);
        EXPECT_EQ(v->lvl.name, "Room");
        EXPECT_EQ(v->lvl.grid[5][5].height, 10);
        EXPECT_EQ(topcolor, 10);
        EXPECT_EQ(count_shooters(v->objects), 1);
        EXPECT_EQ(std::strncmp(messchar, c.says, std::strlen(c.says)), 0) << messchar;
        if (!c.make) {
            EXPECT_EQ(file_bytes(map_file), cut) << "the viewer never writes the level file";
        }
        remove(map_file);
        write_file(map_file, original);
    }
}

TEST_F(ViewerFrame, WalksByTheMeasuredFrameTimeFromTheFirstFrame) {
    // The frame counter starts at 30 frames a second before its first tick,
    // whatever the loop's real rate: none of that may reach the walking.
    gameFPS = 30;
    const vector start = v->eye.pos;
    for (int rate : {60, 30, 144}) {
        v->eye.pos = start;
        const auto t0 = std::chrono::steady_clock::now();
        frame_clock clock = start_frame_clock(t0);
        press(KEY_UP);
        for (int i = 1; i <= rate; i++)
            run_viewer_frame_at(*v, back, nullptr, clock, t0 + std::chrono::microseconds(1000000 * i / rate));
        release(KEY_UP);
        EXPECT_NEAR(v->eye.pos.x - start.x, walk_speed * 1.0, 1e-6) << "one second at " << rate << " frames a second";
    }
}

// Saves as the editor makes them: a new file renamed over the old one.
void save_by_rename(const std::string& text) {
    write_file("kzx7.map.new", text);
    ASSERT_EQ(std::rename("kzx7.map.new", map_file), 0);
}

TEST_F(ViewerFrame, ASaveOnDiskIsReadWithinAFewPollsWithoutR) {
    frames(20);  // a second of an unchanged file: nothing happens
    EXPECT_EQ(messtime, 0);

    auto changed_level = std::make_unique<level>();
    level_settings s = saved;
    ASSERT_TRUE(load_level_file(map_file, *changed_level, s).ok);
    changed_level->grid[12][12] = {258, 20};
    save_by_rename(level_text(*changed_level, s));
    int waited = 0;
    while (v->lvl.grid[12][12].height != 20 && waited < 40) waited++, frame();
    EXPECT_LE(waited * dt, 2 * file_poll_seconds + dt) << "read at the second poll that sees the new file";
    EXPECT_STREQ(messchar, "Level reloaded");

    // The same bytes under a new inode, with the old modification time: the
    // file was replaced, so it is read again.
    struct stat before;
    ASSERT_EQ(stat(map_file, &before), 0);
    messtime = 0;
    save_by_rename(file_bytes(map_file));
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, map_file, times, 0), 0);
    frames(10);
    EXPECT_GT(messtime, 0) << "a file renamed over the level is a new save";
    EXPECT_EQ(file_bytes(map_file), level_text(*changed_level, s)) << "the viewer never writes the level file";
}

TEST_F(ViewerFrame, ASaveStillBeingWrittenIsWaitedForAndABrokenOneTriedOnce) {
    // Half the file, then the rest a poll later: only the whole is read.
    auto changed_level = std::make_unique<level>();
    level_settings s = saved;
    ASSERT_TRUE(load_level_file(map_file, *changed_level, s).ok);
    changed_level->name = "Rebuilt";
    const std::string whole = level_text(*changed_level, s);
    write_file(map_file, whole.substr(0, whole.size() / 2));
    frames(3);  // one poll sees half the file
    EXPECT_EQ(messtime, 0) << "not read yet: " << messchar;
    write_file(map_file, whole);
    frames(10);
    EXPECT_EQ(v->lvl.name, "Rebuilt");
    EXPECT_STREQ(messchar, "Level reloaded") << "the half file was never read";

    // A save that stays broken: one failed read, the level kept, no retries.
    write_file(map_file, whole.substr(0, whole.size() / 3));
    frames(10);
    EXPECT_EQ(std::strncmp(messchar, "Not reloaded: kzx7.map:", 23), 0) << messchar;
    EXPECT_EQ(v->lvl.name, "Rebuilt");
    messtime = 0;
    frames(20);
    EXPECT_EQ(messtime, 0) << "the same broken file is not read again";
}

TEST_F(ViewerFrame, AViewerStartedBeforeTheFirstSaveShowsItFromTheWarpIn) {
    ASSERT_EQ(std::remove(map_file), 0);
    v = std::make_unique<viewer_state>(project_textures(), skin);
    ASSERT_FALSE(load_viewer_level(*v).ok);
    frames(10);
    write_file(map_file, original);
    frames(10);
    EXPECT_TRUE(v->level_loaded);
    EXPECT_EQ(v->lvl.name, "Room");
    EXPECT_EQ(v->eye.pos.x, 8) << "placed as at a first start";
    EXPECT_EQ(v->eye.pos.y, 10);
}

TEST_F(ViewerFrame, TheFrameShowsTheHelpLineAndEscLeaves) {
    EXPECT_TRUE(frame());
    EXPECT_GT(count_colour(back, 0, 466, 639, 479, Cwhite), 100) << "key help at the bottom";
    EXPECT_GT(count_colour(back, 0, 0, 120, 16, Cwhite), 20) << "frame counter";
    save_for_review(back, "kzx7view_frame");
    press(leave_key);
    EXPECT_FALSE(frame());
}

}  // namespace
