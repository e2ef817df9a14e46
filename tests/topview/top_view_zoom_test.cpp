// The view from above at 25 and 9 pixels a cell: where cells, markers and
// rings stand, that the whole level fits at 9 as the overview lays it out,
// that the pictures come scaled from the cache, and which labels are left out.
#include "topview/top_view_zoom.h"

#include <gtest/gtest.h>
#include <memory>

#include "headless.h"
#include "model/cell_code.h"
#include "model/datafile_items.h"
#include "pictures/picture_cache.h"
#include "screen/text_output.h"
#include "top_view_scene.h"

using namespace kzx7;

namespace {

// Each test gets a fresh 640 x 480 target with headless Allegro started and text mode set to -1;
// TearDown destroys the target, so a test that swaps it must leave a bitmap there.
class TopViewZoom : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless_allegro();
        set_text_mode(-1);
        target = make_bitmap();
    }
    void TearDown() override { destroy_bitmap(target); }
    // Whether the cell-sized square at (left, top) shows texture k's copy at that size.
    bool shows_picture(int k, int left, int top, int cell) {
        // The sub-bitmap is a cell x cell window onto the target's own pixels, so the comparison
        // reads the drawn frame directly; only the window is destroyed afterwards.
        BITMAP* expected = zoomed_picture(project_pictures(), k, cell);
        BITMAP* got = create_sub_bitmap(target, left, top, cell, cell);
        const bool same = same_pixels(got, expected);
        destroy_bitmap(got);
        return same;
    }
    BITMAP* target = nullptr;
};

// With the centre at (25, 25) and 9 pixels a cell, cell 0 begins at 320 - 25 × 9 = 95 across and
// 240 - 225 = 15 down, and the 50 cells span 450 pixels.
TEST_F(TopViewZoom, AtNinePixelsTheWholeLevelFitsWhereTheOverviewDrawsIt) {
    auto lvl = std::make_unique<level>();
    for (int i = 0; i < 50; i++) {
        lvl->grid[i][0] = {256 + 1, 10};
        lvl->grid[i][49] = {256 + 2, 10};
        lvl->grid[0][i] = {256 + 3, 10};
        lvl->grid[49][i] = {256 + 4, 10};
    }
    draw_map_2d(target, lvl->grid, vector(25, 25, 0), 0.0, project_pictures(), 9);
    // The grid's 450 x 450 from (95, 15), as the level overview places it.
    EXPECT_TRUE(shows_picture(3, 95, 15, 9)) << "[0][0]";
    EXPECT_TRUE(shows_picture(1, 95 + 9, 15, 9)) << "[1][0]";
    // Cell [49][49] begins at 95 + 441 = 536, 15 + 441 = 456, so the last row and column still lie
    // on the 640 x 480 target.
    EXPECT_TRUE(shows_picture(4, 95 + 9 * 49, 15 + 9 * 49, 9)) << "[49][49]";
    EXPECT_TRUE(shows_picture(2, 95 + 9 * 20, 15 + 9 * 49, 9)) << "[20][49]";
    // Counts the pixels that are not colour 0 on the whole screen, then subtracts those inside the
    // grid's square; zero means every drawn pixel lies in the square.
    const int drawn = 640 * 480 - count_colour(target, 0, 0, 639, 479, 0);
    const int outside = drawn - (450 * 450 - count_colour(target, 95, 15, 95 + 449, 15 + 449, 0));
    EXPECT_EQ(outside, 0) << "nothing outside the grid's square";
    // "h:10" is 32 pixels wide: no label shows in a 9-pixel cell.
    BITMAP* without_labels = make_bitmap();
    // The expected frame has the same pictures at the same places, but only for cells with a
    // height and with no text, so equality shows that no label was drawn.
    for (int x = 0; x < 50; x++)
        for (int y = 0; y < 50; y++)
            if (lvl->grid[x][y].height > 0)
                blit(zoomed_picture(project_pictures(), texture_of_code(lvl->grid[x][y].code), 9), without_labels, 0, 0,
                     95 + 9 * x, 15 + 9 * y, 9, 9);
    EXPECT_TRUE(same_pixels(target, without_labels));
    destroy_bitmap(without_labels);
}

TEST_F(TopViewZoom, AtTwentyFiveCellsReachTheScreenEdgesAndLongLabelsAreLeftOut) {
    auto lvl = std::make_unique<level>();
    // View centre (25, 25): column x starts at 320 + 25 (x - 25); [12][*]
    // starts at -5, half off the left edge, [37][*] at 620, cut by the right one.
    lvl->grid[12][25] = {256 + 5, 10};
    lvl->grid[37][26] = {256 + 6, 10};
    lvl->grid[25][15] = {256 + 7, 5};   // "h:5", 24 pixels: fits
    lvl->grid[26][15] = {256 + 7, 30};  // "h:30", 32 pixels: left out
    lvl->grid[27][15] = {0, 5};         // a flat colour: its label only
    // The fractions of the centre (25.8, 25.3) do not move the cells: every expectation below
    // places them as for (25, 25), e.g. row 25 at y 240.
    draw_map_2d(target, lvl->grid, vector(25.8, 25.3, 0), 0.0, project_pictures(), 25);
    BITMAP* picture = zoomed_picture(project_pictures(), 5, 25);
    int differ = 0;
    for (int y = 0; y < 25; y++)
        for (int x = 5; x < 25; x++) differ += target->line[240 + y][x - 5] != picture->line[y][x];
    EXPECT_EQ(differ, 0) << "the part of [12][25] on the screen";
    // [37][26] starts at 320 + 25 × 12 = 620 and row 26 at 265, so screen columns 620..639 hold
    // its first 20 columns.
    EXPECT_GT(640 * 25 - count_colour(target, 620, 265, 639, 289, 0), 0) << "[37][26] shows its first 20 columns";

    BITMAP* expected = make_bitmap();
    // Row 15 begins at 240 + 25 × (15 - 25) = -10; pictures for [25][15] at 320 and [26][15] at
    // 345.
    blit(zoomed_picture(project_pictures(), 7, 25), expected, 0, 0, 320, 240 - 250, 25, 25);
    blit(zoomed_picture(project_pictures(), 7, 25), expected, 0, 0, 345, 240 - 250, 25, 25);
    text_at(expected, "h:5", 320, -10, Cwhite);
    // 370 = 320 + 2 × 25 is [27][15], the flat colour whose label alone shows; [26][15]'s "h:30"
    // is absent.
    text_at(expected, "h:5", 370, -10, Cwhite);
    set_clip_rect(target, 300, 0, 420, 100);
    set_clip_rect(expected, 300, 0, 420, 100);
    // The windows keep the comparison to x 300..419, y 0..99, around row 15, away from the cells
    // drawn at rows 25 and 26.
    BITMAP* got_part = create_sub_bitmap(target, 300, 0, 120, 100);
    BITMAP* expected_part = create_sub_bitmap(expected, 300, 0, 120, 100);
    EXPECT_TRUE(same_pixels(got_part, expected_part)) << "row 15 is at y -10: only the labels that fit";
    destroy_bitmap(got_part);
    destroy_bitmap(expected_part);
    destroy_bitmap(expected);
}

TEST_F(TopViewZoom, MarkersAndRingsShrinkWithTheCell) {
    struct row {
        int cell, radius;
    };
    // Each row pairs a cell size with the ring radius expected from top_ring_radius.
    for (const row r : {row{50, 10}, row{25, 5}, row{9, 2}}) {
        SCOPED_TRACE(testing::Message() << r.cell << " pixels a cell");
        EXPECT_EQ(top_ring_radius(r.cell), r.radius);
        clear_to_color(target, 0);
        object o;
        o.pos = vector(27, 24, 0);
        o.tex = 18;
        draw_object_2d(target, o, vector(25, 25, 0), project_pictures(), r.cell);
        // The object sits 2 cells right of and 1 above the centre: at 9 pixels a cell its square
        // starts at (338, 231).
        const int left = 320 + 2 * r.cell, top = 240 - r.cell;
        BITMAP* marker = zoomed_marker_picture(project_pictures(), 18, r.cell);
        BITMAP* got = create_sub_bitmap(target, left, top, r.cell, r.cell);
        EXPECT_TRUE(same_pixels(got, marker)) << "the object covers its cell's square";
        destroy_bitmap(got);
        // The screen's non-zero pixels must equal the marker's own, so the object draws nothing
        // outside its cell.
        EXPECT_EQ(640 * 480 - count_colour(target, 0, 0, 639, 479, 0),
                  r.cell * r.cell - count_colour(marker, 0, 0, r.cell - 1, r.cell - 1, 0))
            << "and nothing else";

        clear_to_color(target, 0);
        swarden w;
        w.pos = vector(25, 25, 0);
        draw_combatant_2d(target, w, vector(25, 25, 0), r.cell);
        BITMAP* ring = make_bitmap();
        // The expected ring is centred in the middle cell; at 25 pixels, 320 + 25 / 2 = 332 in
        // integer division.
        circle(ring, 320 + r.cell / 2, 240 + r.cell / 2, r.radius, Cblue);
        EXPECT_TRUE(same_pixels(target, ring)) << "the combatant's ring in the middle of its cell";
        destroy_bitmap(ring);
    }
    // Objects placed anywhere a level holds draw only what reaches the target.
    clear_to_color(target, 0);
    object far_off;
    // A position far beyond int range, then a texture number past the cache at the centre: the
    // screen must stay entirely colour 0.
    far_off.pos = vector(1.0e300, -1.0e300, 0);
    far_off.tex = 1;
    draw_object_2d(target, far_off, vector(25, 25, 0), project_pictures(), 9);
    far_off.tex = 100000;
    far_off.pos = vector(25, 25, 0);
    draw_object_2d(target, far_off, vector(25, 25, 0), project_pictures(), 9);
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, 0), 640 * 480);
}

TEST_F(TopViewZoom, NavLabelsThatDoNotFitAreLeftOutAndLinksFollowTheZoom) {
    auto lvl = top_view_scene();
    // Moving point 3 to the centre places it at (332, 252) once the half-cell 12 is added.
    lvl->navs[3].pos = vector(25, 25, 0);  // "N:3", 24 pixels
    lvl->nav_count = 6;
    for (int i = 0; i < 6; i++)
        for (int& n : lvl->navs[i].next) n = -1;
    // Index 10 lies past the six scene points; drawing 11 points also covers 6..9, left as
    // clear_navs set them.
    Nav_point& tenth = lvl->navs[10];  // "N:10", 32 pixels
    tenth.type = nav_normal;
    tenth.pos = vector(27, 25, 0);
    lvl->navs[3].next[0] = 10;
    draw_navs(target, lvl->navs, 11, vector(25, 25, 0), nav_block_size, 25);
    BITMAP* expected = make_bitmap();
    for (int i = 0; i < 11; i++) {
        const Nav_point& p = lvl->navs[i];
        // A point's screen place is its cell's corner plus 12, the middle of a 25-pixel cell.
        const int sx = 320 + static_cast<int>((p.pos.x - 25) * 25) + 12,
                  sy = 240 + static_cast<int>((p.pos.y - 25) * 25) + 12;
        if (p.type >= 0 && p.type <= 2) circle(expected, sx, sy, 5, p.type == 0 ? Cred : p.type == 1 ? Cyellow : Cblue);
        // Labels "N:0".."N:9" fit in 24 pixels; "N:10" needs 32 and is left out.
        if (i < 10) textprintf_ex(expected, font, sx + 1, sy + 1, Cred, -1, "N:%d", i);
        // The link from point 3 (332, 252) to point 10 at 320 + 50 + 12 = 382 is drawn here,
        // before the rings of later points, so those rings cover it.
        if (i == 3) line(expected, 332, 252, 382, 252, Cgreen);  // under the rings of later points
    }
    EXPECT_TRUE(same_pixels(target, expected));
    destroy_bitmap(expected);
}

}  // namespace
