/*
 * Drives the editor's F2 save and F3 load keys through whole frames of a headless editor and
 * checks the results. The tests cover what the saved file holds, what a load restores and what it
 * leaves alone, keys held over several frames, Esc pressed in the same frame as F2, and failures
 * that leave the level unchanged. The fixture deletes the level file before each test. It also
 * restores the game's global settings afterwards, because a load writes the level's settings into
 * those globals. Whether a success clears an earlier failure's notice is judged by counting yellow
 * pixels on the bottom line.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "editor/editor_frame.h"
#include "editor/level_io.h"
#include "editor_fixture.h"
#include "level_compare.h"
#include "levelfile/level_file_format.h"
#include "levelfile/level_writer.h"

using namespace kzx7;

namespace {

class FileKeys : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Without this, a file left by an earlier test could be loaded by F3 here.
        unlink(level_file_name);
        // A load sets the globals from the level's settings, so they are captured here and put
        // back in TearDown for the tests that follow.
        saved_settings = level_settings::from_globals();
    }
    void TearDown() override {
        saved_settings.apply_to_globals();
        EditorTest::TearDown();
    }
    // Left click in Object mode on a cell; both buttons up afterwards.
    void place_object(int x, int y) {
        mouse_on_cell(x, y);
        mouse_b = 1;
        frame();
        mouse_b = 0;
        frame();
    }
    level_settings saved_settings;
};

TEST_F(FileKeys, F2SavesAndF3LoadsOnlyTheLevelAndItsSettings) {
    // A wall unlike the start-up level's, so that the later comparison proves F3 read the saved
    // file.
    s->doc.lvl.grid[3][4] = {260, 20};
    tap({KEY_F2});
    // The saved bytes must equal exactly what the level writer produces for this level and these
    // settings.
    EXPECT_EQ(file_bytes(level_file_name), level_text(s->doc.lvl, s->doc.settings));
    const std::string saved = every_field(s->doc.lvl);

    // Change the level, the settings and everything the file must not touch.
    s->doc.lvl.grid[3][4] = {0, 0};
    s->doc.lvl.name = "Changed";
    s->doc.settings.of(ceiling_height) = 3.5;
    s->doc.settings.of(moon_sun) = 26;
    s->view.center = vector(7, 8, 0);
    s->view.mode = mode_nav;
    s->selection.cur_texture = 5;
    s->selection.cur_height = 40;
    s->selection.sel1 = 2;
    s->selection.sel4 = 3;
    s->doc.warp_end_pending = true;
    // F3 must bring back the grid, the name and the settings as they were at the F2 save, and
    // nothing else.
    tap({KEY_F3});

    EXPECT_EQ(every_field(s->doc.lvl), saved);
    EXPECT_EQ(s->doc.settings.of(ceiling_height), 2.0);
    EXPECT_EQ(s->doc.settings.of(moon_sun), 16);
    // and the game's globals follow the level's settings.
    EXPECT_EQ(ceiling_height, 2.0);
    EXPECT_EQ(moon_sun, 16);
    // View, mode, selection and the pending warp end are not in the file, so the load keeps the
    // values just set.
    EXPECT_EQ(s->view.center.x, 7);
    EXPECT_EQ(s->view.center.y, 8);
    EXPECT_EQ(s->view.mode, mode_nav);
    EXPECT_EQ(s->selection.cur_texture, 5);
    EXPECT_EQ(s->selection.cur_height, 40);
    EXPECT_EQ(s->selection.sel1, 2);
    EXPECT_EQ(s->selection.sel4, 3);
    EXPECT_TRUE(s->doc.warp_end_pending);
}

TEST_F(FileKeys, LoadShowsTheFiveObjectsSavedNotTheSevenPlaced) {
    // Key 2 selects Object mode, and the five objects go to cells x 20 to 24 on row 22.
    tap({KEY_2});
    for (int i = 0; i < 5; i++) place_object(20 + i, 22);
    tap({KEY_F2});
    place_object(26, 23);
    place_object(27, 23);
    // Five saved objects plus two placed after the save.
    ASSERT_EQ(s->doc.lvl.object_count, 7);
    tap({KEY_F3});
    EXPECT_EQ(s->doc.lvl.object_count, 5);
    EXPECT_EQ(s->doc.lvl.objects[4].pos.x, 24);
    // Slots 5 and 6 are emptied (tex -1), not just left past the lower count.
    EXPECT_EQ(s->doc.lvl.objects[5].tex, -1);
    EXPECT_EQ(s->doc.lvl.objects[6].tex, -1);
    // The two later objects are gone from the picture too: the frame shows
    // what an editor holding only the first five shows.
    frame();
    // A second editor built from the reloaded level, with the same view and selection, draws one
    // frame; equal pixels mean nothing of the two dropped objects is still drawn.
    editor_state fresh(project_textures());
    fresh.doc.lvl = s->doc.lvl;
    fresh.view.center = s->view.center;
    fresh.view.mode = s->view.mode;
    fresh.selection.sel1 = s->selection.sel1;
    fresh.selection.sel2 = s->selection.sel2;
    BITMAP* fresh_back = make_bitmap();
    BITMAP* reloaded = make_bitmap();
    run_editor_frame(fresh, allegro_input(), fresh_back, reloaded);
    EXPECT_TRUE(same_pixels(shown, reloaded));
    destroy_bitmap(fresh_back);
    destroy_bitmap(reloaded);
}

TEST_F(FileKeys, WarpPointSavedBeforeItsEndWasClickedKeepsTheAmount) {
    tap({KEY_2});
    for (int i = 0; i < 9; i++) tap({KEY_COMMA});  // kind 9, Warp Point
    for (int i = 0; i < 3; i++) tap({KEY_PGUP});   // amount 3
    place_object(10, 12);
    // The Warp Point now waits for its end click, and the save happens in that state.
    ASSERT_TRUE(s->doc.warp_end_pending);
    tap({KEY_F2});
    const std::string text = file_bytes(level_file_name);
    // The object's saved line still holds cell 10,12, amount 3 and kind 9.
    EXPECT_NE(text.find("\n1\n10,12,0,0,0,0,1,0,-1,3,0,9\n0\n"), std::string::npos);
}

TEST_F(FileKeys, HeldKeysActInEveryFrame) {
    // With F2 held across two frames, the grid change made between them reaches the file, so the
    // save runs in every frame the key is down; the cell's height is written before its code.
    press(KEY_F2);
    frame();
    s->doc.lvl.grid[1][2] = {300, 50};
    frame();
    release(KEY_F2);
    EXPECT_NE(file_bytes(level_file_name).find("\n50,300\n"), std::string::npos);

    // Held F3 loads again in the second frame and undoes the change made between the frames.
    press(KEY_F3);
    frame();
    s->doc.lvl.grid[1][2] = {0, 0};
    frame();
    release(KEY_F3);
    EXPECT_EQ(s->doc.lvl.grid[1][2].code, 300);
}

TEST_F(FileKeys, EscAndF2InOneFrameSaveBeforeLeaving) {
    press(KEY_F2);
    press(KEY_ESC);
    // Esc ends the editor in this frame, yet the save requested in the same frame has already been
    // written.
    EXPECT_FALSE(frame());
    EXPECT_EQ(file_bytes(level_file_name), level_text(s->doc.lvl, s->doc.settings));
}

TEST_F(FileKeys, FailuresLeaveEverythingAndAreReportedOnceWhileHeld) {
    write_file(level_file_name, "None,0\n10,0,16,2,5,1\n0,0\n");  // truncated in the grid
    const std::string before = every_field(s->doc.lvl);
    testing::internal::CaptureStderr();
    press(KEY_F3);
    // Five frames with F3 held and three failing saves, but the expected stderr below has one line
    // for each kind of failure.
    for (int i = 0; i < 5; i++) frame();
    release(KEY_F3);
    frame();
    // A save into a folder that does not exist fails the same way.
    for (int i = 0; i < 3; i++) EXPECT_FALSE(save_editor_level(s->doc, s->notice, "no-such-folder/kzx7.map"));
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(every_field(s->doc.lvl), before);
    EXPECT_EQ(err,
              "kzx7lev: load failed, the level was not changed: kzx7.map:4: the file ends inside cell [0][1] "
              "height\n"
              "kzx7lev: save failed, the level is still in memory and \"no-such-folder/kzx7.map\" was not "
              "changed: cannot create a temporary file beside \"no-such-folder/kzx7.map\": No such file or "
              "directory\n");
}

// Yellow pixels on the notice line at the bottom of the screen.
int notice_pixels(BITMAP* b) {
    // Counts yellow pixels in rows 462 to 477 across the full 640-pixel width.
    int n = 0;
    for (int y = 462; y < 478; y++)
        for (int x = 0; x < 640; x++) n += getpixel(b, x, y) == Cyellow;
    return n;
}

// A save or load that works takes an earlier failure's notice off the
// screen in the same frame, whichever failed before.
TEST_F(FileKeys, SuccessClearsTheFailureNoticeAtOnce) {
    // All four orders: a failed save or load, followed by a successful save or load.
    for (bool save_failed : {true, false})
        for (bool then_save : {true, false}) {
            SCOPED_TRACE(std::string(save_failed ? "failed save" : "failed load") + ", then a " +
                         (then_save ? "save" : "load"));
            if (save_failed) {
                EXPECT_FALSE(save_editor_level(s->doc, s->notice, "no-such-folder/kzx7.map"));
            } else {
                // A file holding only the name line fails to load.
                write_file(level_file_name, "None,0\n");
                EXPECT_FALSE(load_editor_level(s->doc, s->notice, level_file_name));
            }
            frame();
            EXPECT_GT(notice_pixels(shown), 100);
            if (!then_save) {
                // The load needs a valid file, written here with the level writer directly so the
                // editor's notice is not touched.
                ASSERT_TRUE(save_level_file(level_file_name, s->doc.lvl, s->doc.settings).ok);
            }
            EXPECT_TRUE(then_save ? save_editor_level(s->doc, s->notice, level_file_name)
                                  : load_editor_level(s->doc, s->notice, level_file_name));
            frame();
            // No yellow left: the success removed the notice in the very next frame.
            EXPECT_EQ(notice_pixels(shown), 0);
        }
}

}  // namespace
