// The layout aids: the outside of the grid and the cell lines under the
// grid, the kind names, warp lines and link arrows over it, at each zoom;
// and the whole sample level at 9 pixels a cell with them, for looking at.
#include "topview/layout_aids.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "headless.h"
#include "levelfile/level_loader.h"
#include "model/swarden.h"
#include "pictures/picture_cache.h"
#include "screen/text_output.h"
#include "topview/internal/line_pixels.h"
#include "topview/top_view_zoom.h"

using namespace kzx7;

namespace {

// Each test gets a new level with its nav block cleared and a fresh target bitmap.
class LayoutAids : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless_allegro();
        set_text_mode(-1);
        target = make_bitmap();
        lvl = std::make_unique<level>();
        clear_navs(lvl->navs, nav_block_size);
    }
    void TearDown() override { destroy_bitmap(target); }
    // Reads the bitmap row directly without clipping, so x must be in 0..639 and y in 0..479.
    int at(int x, int y) const { return target->line[y][x]; }
    // Appends at object_count and advances it. tex 20 marks the slot as used, since the
    // sample-level test draws only objects with tex >= 0.
    object& add_object(int x, int y, int kind) {
        object& o = lvl->objects[lvl->object_count++];
        o.pos = vector(x, y, 0);
        o.tex = 20;
        o.kind = kind;
        return o;
    }
    BITMAP* target = nullptr;
    std::unique_ptr<level> lvl;
};

TEST_F(LayoutAids, TheOutsideOfTheGridAndTheCellLinesStayWithinTheView) {
    // At 50 pixels the view is the 600 x 400 window from (20, 40); with the
    // centre at (0, 0) cell [0][0] starts at the screen centre. A wall's
    // picture covers its square: no lines are drawn there.
    lvl->grid[2][3] = {256, 10};
    // Cell [2][3] spans x 420..469 and y 390..439 (320 + 2 * 50, 240 + 3 * 50). All 2500 pixels
    // stay black, so no line crosses the wall.
    draw_layout_ground(target, lvl->grid, vector(0, 0, 0), 50);
    EXPECT_EQ(count_colour(target, 420, 390, 469, 439, 0), 50 * 50) << "wall [2][3]";
    lvl->grid[2][3] = {0, 0};
    clear_to_color(target, 0);
    draw_layout_ground(target, lvl->grid, vector(0, 0, 0), 50);
    // Points left of x 320 or above y 240 lie at negative cells, outside the grid, but still
    // inside the view.
    EXPECT_EQ(at(20, 40), outside_grid_colour);
    EXPECT_EQ(at(319, 300), outside_grid_colour);
    EXPECT_EQ(at(400, 239), outside_grid_colour);
    EXPECT_EQ(at(19, 40), 0) << "left of the view";
    EXPECT_EQ(at(320, 439), grid_line_colour) << "cell [0][0]'s left edge";
    EXPECT_EQ(at(619, 240), grid_line_colour) << "cell [0][0]'s top edge";
    EXPECT_EQ(at(370, 300), grid_line_colour) << "cell [1][1]'s left edge";
    EXPECT_EQ(at(321, 241), 0) << "open floor stays black";
    EXPECT_EQ(at(360, 440), 0) << "below the view";
    // The grid part shown is x 320..619 by y 240..439. Lines at x 320, 370, ..., 570 are 6 × 200
    // pixels, and lines at y 240, 290, 340, 390 are 4 × 300. The 24 crossings are counted twice,
    // which gives 2376.
    const int lines =
        640 * 480 - count_colour(target, 0, 0, 639, 479, 0) - count_colour(target, 0, 0, 639, 479, outside_grid_colour);
    EXPECT_EQ(lines, 6 * 200 + 4 * 300 - 6 * 4) << "six columns and four rows of lines in the grid's part";

    // At 9 the grid's 450 x 450 from (95, 15), framed on all four sides.
    clear_to_color(target, 0);
    // At 9 the grid starts at 320 - 25 * 9 = 95 and 240 - 225 = 15. The screen corners take the
    // outside colour, so here the view covers the whole bitmap.
    draw_layout_ground(target, lvl->grid, vector(25, 25, 0), 9);
    for (const auto& p :
         std::vector<std::pair<int, int>>{{94, 200}, {545, 200}, {300, 14}, {300, 465}, {0, 0}, {639, 479}})
        EXPECT_EQ(at(p.first, p.second), outside_grid_colour) << p.first << ", " << p.second;
    // Columns 544 and row 464 are the last ones inside the grid yet still carry the line colour,
    // so the grid is framed on its right and bottom edges too. Pixel (104, 30) lies on column 1's
    // line (95 + 9).
    for (const auto& p : std::vector<std::pair<int, int>>{{95, 200}, {544, 200}, {300, 15}, {300, 464}, {104, 30}})
        EXPECT_EQ(at(p.first, p.second), grid_line_colour) << p.first << ", " << p.second;
    EXPECT_EQ(at(96, 16), 0);
    EXPECT_EQ(at(543, 463), 0);

    // A view far beside the grid shows nothing but the outside.
    clear_to_color(target, 0);
    // With the centre a billion cells to the left, every cell position falls off screen, and the
    // whole bitmap is outside colour.
    draw_layout_ground(target, lvl->grid, vector(-1.0e9, 30, 0), 25);
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, outside_grid_colour), 640 * 480);
}

TEST_F(LayoutAids, KindNamesTakeTheLongestFormThatFits) {
    struct row {
        int kind, cell;
        std::vector<std::string> lines;
    };
    // At 50 the full name is split over two lines. At 25 it becomes a short form, and at 9 the
    // kind's number. An unknown kind shows "Kind" and its number at 50, only the number at 25, and
    // nothing at 9. At 5 pixels nothing fits at all.
    const std::vector<row> rows = {
        {0, 50, {"None"}},
        {1, 50, {"Warp", "In"}},
        {2, 50, {"Shoot-", "er"}},
        {3, 50, {"Check-", "point"}},
        {9, 50, {"Warp", "Point"}},
        {3, 25, {"CP"}},
        {7, 25, {"RF"}},
        {9, 9, {"9"}},
        {0, 9, {"0"}},
        {12, 50, {"Kind", "12"}},
        {12, 25, {"12"}},
        {12, 9, {}},
        {-1, 50, {"Kind", "-1"}},
        {1, 5, {}},
    };
    for (const row& r : rows) {
        // The function fills at most two entries and returns how many it used. number is passed in
        // so the numeric forms have storage while lines is compared.
        const char* lines[2];
        char number[16];
        const int n = kind_label_lines(r.kind, r.cell, lines, number);
        EXPECT_EQ(std::vector<std::string>(lines, lines + n), r.lines) << "kind " << r.kind << " at " << r.cell;
    }
}

TEST_F(LayoutAids, NamesStandOnTheBottomOfTheirCellsOnABlackBand) {
    add_object(27, 24, kind_red_flag);
    add_object(22, 26, 11);
    // The expected bitmap names only the two added objects, so this slot past object_count must
    // add no pixels.
    lvl->objects[lvl->object_count].tex = -1;  // a free slot names nothing
    lvl->objects[lvl->object_count].kind = kind_ball;
    for (const int cell : {50, 25}) {
        SCOPED_TRACE(testing::Message() << cell << " pixels a cell");
        clear_to_color(target, 99);
        draw_layout_marks(target, *lvl, vector(25, 25, 0), cell);
        BITMAP* expected = make_bitmap();
        clear_to_color(expected, 99);
        auto name = [&](int x, int y, std::vector<const char*> lines) {
            // For cell 50 and (27, 24): left = 420 and bottom = 240 - 50 + 50 = 240. The two lines
            // start at rows 224 and 232, so the last text row is the cell's last row. Each
            // 8-pixel-high line gets a black band 8 pixels per character wide.
            const int left = 320 + cell * (x - 25), bottom = 240 + cell * (y - 25) + cell;
            for (size_t i = 0; i < lines.size(); i++) {
                const int top = bottom - 8 * static_cast<int>(lines.size() - i);
                rectfill(expected, left, top, left + 8 * static_cast<int>(std::string(lines[i]).size()) - 1, top + 7,
                         kind_name_backing);
                textout_ex(expected, font, lines[i], left, top, kind_name_colour, -1);
            }
        };
        if (cell == 50) {
            name(27, 24, {"Red", "Flag"});
            name(22, 26, {"Kind", "11"});
        } else {
            name(27, 24, {"RF"});
            name(22, 26, {"11"});
        }
        EXPECT_TRUE(same_pixels(target, expected));
        destroy_bitmap(expected);
    }
}

TEST_F(LayoutAids, WarpPointsLeadToTheirFramedEndAndLinksPointWhereTheyGo) {
    // param and amount give the end cell (28, 27). At 50 it spans x 470..519 and y 340..389,
    // framed two pixels thick by the two rect calls.
    object& warp = add_object(22, 25, kind_warp_point);
    warp.param = 28;
    warp.amount = 27;
    clear_to_color(target, 0);
    draw_layout_marks(target, *lvl, vector(25, 25, 0), 50);
    BITMAP* expected = make_bitmap();
    // The line runs between cell centres: from (195, 265) for (22, 25) to (495, 365) for (28, 27).
    draw_line_pixels(expected, 320 - 150 + 25, 265, 320 + 150 + 25, 240 + 100 + 25, warp_line_colour);
    rect(expected, 470, 340, 519, 389, warp_line_colour);
    rect(expected, 471, 341, 518, 388, warp_line_colour);
    // The name is drawn after the line, so its bands at x 170 hide the line where they overlap.
    // "Warp" sits at row 274 and "Point" at 282, ending on the cell's bottom row 289.
    rectfill(expected, 170, 290 - 16 + 0, 170 + 31, 289, kind_name_backing);  // "Warp" / "Point" over the line
    textout_ex(expected, font, "Warp", 170, 274, kind_name_colour, -1);
    rectfill(expected, 170, 282, 170 + 39, 289, kind_name_backing);
    textout_ex(expected, font, "Point", 170, 282, kind_name_colour, -1);
    EXPECT_TRUE(same_pixels(target, expected)) << "the line, the end's frame, the name";
    destroy_bitmap(expected);

    // A link from point 0 at [20][25] to point 1 at [24][25]: barbs at the
    // far end only, their tip on the ring (radius 10) of point 1.
    lvl->object_count = 0;
    lvl->objects[0].tex = -1;
    lvl->nav_count = 2;
    // Copying the cleared entry gives point 0 the same unset links as point 1 before its one link
    // is set.
    lvl->navs[0] = lvl->navs[1];
    lvl->navs[0].type = lvl->navs[1].type = nav_normal;
    lvl->navs[0].pos = vector(20, 25, 0);
    lvl->navs[1].pos = vector(24, 25, 0);
    lvl->navs[0].next[0] = 1;
    for (const int cell : {50, 9}) {
        SCOPED_TRACE(testing::Message() << cell << " pixels a cell");
        clear_to_color(target, 0);
        draw_layout_marks(target, *lvl, vector(25, 25, 0), cell);
        // Row 25's centre is y; to and from are the centres of columns 24 and 20. At 50 this gives
        // y 265, to 295 and from 95; at 9, y 244, to 315 and from 279.
        const int y = 240 + cell / 2, to = 320 - cell + cell / 2, from = 320 - 5 * cell + cell / 2;
        const int ring = top_ring_radius(cell);
        EXPECT_EQ(at(to - ring, y), Cgreen) << "the tip";
        // Each barb must put more than one green pixel in the 8 × 8 box above or below, just left
        // of the tip.
        EXPECT_GT(count_colour(target, to - ring - 8, y - 8, to - ring - 1, y - 1, Cgreen), 1) << "the upper barb";
        EXPECT_GT(count_colour(target, to - ring - 8, y + 1, to - ring - 1, y + 8, Cgreen), 1) << "the lower barb";
        // No green may appear within 12 pixels of the start, so the start carries no arrow of its
        // own.
        EXPECT_EQ(count_colour(target, from - 12, y - 12, from + 12, y + 12, Cgreen), 0) << "nothing at the start";
        EXPECT_EQ(count_colour(target, to - ring + 1, 0, 639, 479, Cgreen), 0) << "nothing inside the ring";
    }
}

// The whole sample level at 9 pixels a cell with every aid, as a designer
// would see it: saved with KZX7_SAVE_IMAGES for looking at.
TEST_F(LayoutAids, WholeSampleLevelAtNinePixels) {
    level_settings settings;
    // ASSERT stops the test if loading fails, since every later draw needs the loaded level.
    const load_report r = load_level_file(artwork_path("sample.map"), *lvl, settings);
    ASSERT_TRUE(r.ok) << r.describe("sample.map");
    const vector center(25, 25, 0);
    // Each draw goes on top of the ones before: ground, map pictures, combatant, used objects,
    // navigation points and finally the layout marks.
    draw_layout_ground(target, lvl->grid, center, 9);
    draw_map_2d(target, lvl->grid, center, 0.0, project_pictures(), 9);
    swarden first;
    first.pos = center;
    draw_combatant_2d(target, first, center, 9);
    for (const object& o : lvl->objects)
        if (o.tex >= 0) draw_object_2d(target, o, center, project_pictures(), 9);
    draw_navs(target, lvl->navs, lvl->nav_count, center, nav_block_size, 9);
    draw_layout_marks(target, *lvl, center, 9);
    save_for_review(target, "layout_aids_sample_level_9px");
    // Nothing of the grid's 450 x 450 is left out, nothing beside it but the outside.
    EXPECT_EQ(count_colour(target, 0, 0, 639, 14, outside_grid_colour), 640 * 15);
    EXPECT_EQ(count_colour(target, 0, 465, 639, 479, outside_grid_colour), 640 * 15);
    // More than 4500 non-black pixels inside the grid show that the aids and pictures actually
    // drew there.
    EXPECT_GT(450 * 450 - count_colour(target, 95, 15, 544, 464, 0), 450 * 10);
}

}  // namespace
