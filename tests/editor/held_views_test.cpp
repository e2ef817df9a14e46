// The views shown while a key is held: the overview (M) with its click that
// centres the view, and the findings (F4) with F5 stepping through them.
#include <gtest/gtest.h>

#include "check/finding.h"
#include "check/reach.h"
#include "editor/editor_title.h"
#include "editor/findings_view.h"
#include "editor/level_overview.h"
#include "editor_fixture.h"
#include "levelfile/level_writer.h"
#include "topview/finding_marks.h"

using namespace kzx7;

namespace {

// The screen pixel in the middle of cell (x, y) of the overview.
int overview_x(int x) { return overview_left() + overview_cell_pixels * x + overview_cell_pixels / 2; }
int overview_y(int y) { return overview_top() + overview_cell_pixels * y + overview_cell_pixels / 2; }

void clear_level(level& lvl) { lvl = level(); }

void place(level& lvl, int kind, double x, double y, int tex = 0) {
    object& o = lvl.objects[lvl.object_count++];
    o.kind = kind;
    o.pos = vector(x, y, 0);
    o.tex = tex;
}

TEST_F(EditorTest, OverviewShowsTheWholeLevelOnlyWhileMIsHeld) {
    clear_level(s->doc.lvl);
    s->doc.lvl.grid[0][0] = {256, 10};           // texture 0 at the top left
    s->doc.lvl.grid[49][49] = {256 + 1, 10};     // texture 1 at the bottom right
    s->doc.lvl.grid[10][40] = {256 + 9999, 10};  // a texture the datafile lacks
    place(s->doc.lvl, kind_shooter, 5, 12);
    s->doc.lvl.navs[0].pos = vector(20, 30, 0);
    s->doc.lvl.nav_count = 1;
    ed.park_mouse();
    frame();
    BITMAP* without = make_bitmap();
    blit(shown, without, 0, 0, 0, 0, 640, 480);

    press(KEY_M);
    frame();
    save_for_review(shown, "overview_small");
    EXPECT_EQ(overview_left(), 95);
    EXPECT_EQ(overview_top(), 15);
    // Cell [0][0] fills the 9 x 9 square at the top left in texture 0's colour.
    const int c0 = texture_colour(*s, 0);
    ASSERT_GT(c0, 0);
    EXPECT_EQ(count_colour(shown, 95, 15, 103, 23, c0), 81);
    EXPECT_NE(getpixel(shown, 104, 15), c0);
    EXPECT_EQ(count_colour(shown, 95 + 441, 15 + 441, 95 + 449, 15 + 449, texture_colour(*s, 1)), 81);
    EXPECT_EQ(getpixel(shown, overview_x(10), overview_y(40)), overview_unknown_wall_colour);
    EXPECT_EQ(texture_colour(*s, 9999), -1);
    // Floor elsewhere; the object and the point as dots in their cells.
    EXPECT_EQ(getpixel(shown, overview_x(30), overview_y(30)), 0);
    EXPECT_EQ(getpixel(shown, overview_x(5), overview_y(12)), overview_object_colour);
    EXPECT_EQ(getpixel(shown, overview_x(20), overview_y(30)), overview_nav_colour);
    // The view's window: cells [19..30] x [21..28] around the centre [25][25].
    EXPECT_EQ(getpixel(shown, 95 + 9 * 19, 15 + 9 * 25), overview_window_colour);
    EXPECT_EQ(getpixel(shown, 95 + 9 * 31 - 1, 15 + 9 * 25), overview_window_colour);
    EXPECT_EQ(getpixel(shown, 95 + 9 * 25, 15 + 9 * 21), overview_window_colour);
    EXPECT_EQ(getpixel(shown, 95 + 9 * 25, 15 + 9 * 29 - 1), overview_window_colour);
    EXPECT_EQ(getpixel(shown, 95 + 9 * 19 - 1, 15 + 9 * 25), 0);

    release(KEY_M);
    frame();
    EXPECT_TRUE(same_pixels(shown, without)) << "letting go of M brings the frame back exactly";
    destroy_bitmap(without);
}

TEST_F(EditorTest, OverviewWindowStaysInsideTheGridsFrame) {
    clear_level(s->doc.lvl);
    s->view.center = vector(0, 0, 0);
    ed.park_mouse();
    press(KEY_M);
    frame();
    // The window's left and top edges would lie outside: the frame there stays white.
    EXPECT_EQ(getpixel(shown, 95 + 9 * 6 - 1, 15 + 9 * 2), overview_window_colour);
    EXPECT_EQ(getpixel(shown, 95 - 1, 15 + 9 * 2), Cwhite);
    EXPECT_EQ(count_colour(shown, 0, 0, 93, 479, overview_window_colour), 0);
}

TEST_F(EditorTest, AClickOnTheOverviewCentresTheViewAndPaintsNothing) {
    clear_level(s->doc.lvl);
    const std::string before = level_text(s->doc.lvl, s->doc.settings);
    press(KEY_M);
    mouse_x = overview_x(40);
    mouse_y = overview_y(7);
    mouse_b = 1;
    frame();
    EXPECT_EQ(s->view.center.x, 40);
    EXPECT_EQ(s->view.center.y, 7);
    // M let go with the button still down: the press still belongs to the overview.
    release(KEY_M);
    mouse_x = 320;
    mouse_y = 240;
    frame();
    mouse_b = 0;
    frame();
    EXPECT_EQ(level_text(s->doc.lvl, s->doc.settings), before);

    // A paint at the middle of the screen lands on the clicked cell.
    ed.click(40, 7);
    EXPECT_EQ(s->doc.lvl.grid[40][7].height, s->selection.cur_height);

    // Outside the overview a click with M held moves nothing and paints nothing.
    press(KEY_M);
    mouse_x = 50;
    mouse_y = 240;
    mouse_b = 1;
    frame();
    mouse_b = 0;
    frame();
    EXPECT_EQ(s->view.center.x, 40);
    EXPECT_EQ(s->view.center.y, 7);
    int walls = 0;
    for (auto& column : s->doc.lvl.grid)
        for (auto& c : column) walls += c.height > 0;
    EXPECT_EQ(walls, 1);
}

// A closed room with a Warp In, a Shooter inside a wall of it, and open
// floor outside the room that no player reaches.
void room_with_findings(level& lvl) {
    clear_level(lvl);
    for (int i = 20; i <= 26; i++) {
        lvl.grid[i][20] = lvl.grid[i][26] = lvl.grid[20][i] = lvl.grid[26][i] = {256, 10};
    }
    place(lvl, kind_warp_in, 23, 23);
    lvl.objects[0].pos.z = 2;
    place(lvl, kind_shooter, 26, 23, 2);
}

TEST_F(EditorTest, FindingsAreRingedHatchedAndListedWhileF4IsHeld) {
    room_with_findings(s->doc.lvl);
    reach_map reach;
    const std::vector<level_finding> findings = editor_findings(s->doc, s->res.texture_total, reach);
    const level_finding* in_wall = nullptr;
    for (const level_finding& f : findings)
        if (f.code == "object-in-wall") in_wall = &f;
    ASSERT_NE(in_wall, nullptr);
    ASSERT_EQ(in_wall->cell_x, 26);
    ASSERT_EQ(in_wall->cell_y, 23);
    const int ring = in_wall->error ? error_ring_colour : warning_ring_colour;

    s->view.center = vector(26, 23, 0);
    ed.park_mouse();
    frame();
    const unsigned long long plain = pixel_hash(shown);
    press(KEY_F4);
    frame();
    save_for_review(shown, "findings_small");
    // The ring of the view centre's cell, a band round its middle (345, 265).
    EXPECT_GT(count_colour(shown, 320, 240, 369, 289, ring), 100);
    EXPECT_EQ(getpixel(shown, 345 + 21, 265), ring);
    // Floor outside the room is hatched, inside it is not.
    EXPECT_GT(
        count_colour(shown, 320 + 50 * 2, 240 - 50 * 4, 320 + 50 * 3 - 1, 240 - 50 * 3 - 1, unreached_hatch_colour),
        100);
    EXPECT_EQ(count_colour(shown, 320 - 50 * 3, 240, 320 - 50 * 2 - 1, 289, unreached_hatch_colour), 0);
    // The list at the bottom: the finding's line in its ring's colour.
    const int lines = static_cast<int>(findings.size());
    const int list_top = 480 - 4 - lines * 10;
    EXPECT_GT(count_colour(shown, 0, list_top, 639, 479, ring), 50);
    release(KEY_F4);
    frame();
    EXPECT_EQ(pixel_hash(shown), plain);
}

TEST_F(EditorTest, F5StepsThroughTheFindingsAndTheTitleNamesThem) {
    room_with_findings(s->doc.lvl);
    reach_map reach;
    std::vector<level_finding> with_cell;
    for (const level_finding& f : editor_findings(s->doc, s->res.texture_total, reach))
        if (f.has_cell()) with_cell.push_back(f);
    ASSERT_GE(with_cell.size(), 2u);
    ed.park_mouse();
    for (size_t round = 0; round <= with_cell.size(); round++) {
        const level_finding& f = with_cell[round % with_cell.size()];
        press(KEY_F5);
        frame();
        frame();  // held: no second step
        release(KEY_F5);
        frame();
        EXPECT_EQ(s->view.center.x, f.cell_x) << round;
        EXPECT_EQ(s->view.center.y, f.cell_y) << round;
        const std::string title = editor_title(*s, false, mouse_x, mouse_y);
        const std::string named = " - finding " + std::to_string(round % with_cell.size() + 1) + " of " +
                                  std::to_string(with_cell.size()) + ": " + finding_line(f);
        EXPECT_NE(title.find(named), std::string::npos) << title;
    }
    // Once the view moves on, the title no longer names the finding.
    ed.tap(KEY_RIGHT);
    EXPECT_EQ(editor_title(*s, false, mouse_x, mouse_y).find("finding"), std::string::npos);
}

TEST_F(EditorTest, F5WithNoFindingLeavesTheViewAlone) {
    clear_level(s->doc.lvl);
    for (int i = 0; i < 50; i++)
        s->doc.lvl.grid[i][0] = s->doc.lvl.grid[i][49] = s->doc.lvl.grid[0][i] = s->doc.lvl.grid[49][i] = {256, 10};
    place(s->doc.lvl, kind_warp_in, 10, 10);
    s->doc.lvl.objects[0].pos.z = 2;
    reach_map reach;
    for (const level_finding& f : editor_findings(s->doc, s->res.texture_total, reach))
        ADD_FAILURE() << finding_line(f);
    ed.tap(KEY_F5);
    EXPECT_EQ(s->view.center.x, 25);
    EXPECT_EQ(editor_title(*s, false, mouse_x, mouse_y).find("finding"), std::string::npos);
}

}  // namespace
