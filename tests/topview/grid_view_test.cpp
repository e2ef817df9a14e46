// The top-down grid view: the window of cells around the view centre, its
// pictures, labels and clipping, and the pictures unpacked once per cache.
#include <gtest/gtest.h>

#include <memory>

#include "headless.h"
#include "model/datafile_items.h"
#include "model/level.h"
#include "screen/text_output.h"
#include "pictures/picture_cache.h"
#include "topview/grid_view.h"

using namespace kzx7;

namespace {

class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless_allegro();
        set_text_mode(-1);
        lvl = std::make_unique<level>();
        target = make_bitmap();
    }
    void TearDown() override { destroy_bitmap(target); }
    void draw(double vx, double vy) {
        clear_to_color(target, 0);
        draw_map_2d(target, lvl->grid, vector(vx, vy, 0), 0.0, project_pictures());
    }
    // The picture of texture k stretched to 50 x 50, as the view draws it.
    BITMAP* expected_square(int k) {
        BITMAP* full = make_bitmap(100, 100);
        draw_rle_sprite(full, texture_picture(project_textures(), k), 0, 0);
        BITMAP* sq = make_bitmap(50, 50);
        stretch_blit(full, sq, 0, 0, 100, 100, 0, 0, 50, 50);
        destroy_bitmap(full);
        return sq;
    }
    std::unique_ptr<level> lvl;
    BITMAP* target = nullptr;
};

TEST_F(GridViewTest, EmptyGridDrawsNothing) {
    draw(25, 25);
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, 0), 640 * 480);
}

// The view from above never turns: its angle parameter is kept in the
// signature the game's code calls, and ignored.
TEST_F(GridViewTest, AngleIsNotUsed) {
    lvl->grid[25][25] = {300, 7};
    lvl->grid[27][24] = {2, 0};
    draw(25.5, 24.5);
    ASSERT_GT(count_colour(target, 0, 0, 639, 479, 0), 0);
    ASSERT_LT(count_colour(target, 0, 0, 639, 479, 0), 640 * 480) << "the cells are drawn";
    BITMAP* unturned = make_bitmap();
    blit(target, unturned, 0, 0, 0, 0, 640, 480);
    for (double angle : {1.3, -2.0, 3.14159}) {
        clear_to_color(target, 0);
        draw_map_2d(target, lvl->grid, vector(25.5, 24.5, 0), angle, project_pictures());
        EXPECT_TRUE(same_pixels(target, unturned)) << "angle " << angle;
    }
    destroy_bitmap(unturned);
}

TEST_F(GridViewTest, TexturedCellShowsItsPictureAndLabel) {
    lvl->grid[25][25] = {300, 7};  // texture 44, item 57
    draw(25, 25);
    BITMAP* want = expected_square(44);
    BITMAP* got = make_bitmap(50, 50);
    blit(target, got, 320, 240, 0, 0, 50, 50);
    // Below the label row the square is exactly the stretched picture.
    int differ = 0;
    for (int y = 8; y < 50; y++)
        for (int x = 0; x < 50; x++) differ += getpixel(got, x, y) != getpixel(want, x, y);
    EXPECT_EQ(differ, 0);
    // The label "h:7" in white on top at the square's top-left corner.
    BITMAP* label = make_bitmap(24, 8);
    textout_ex(label, font, "h:7", 0, 0, Cwhite, -1);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 24; x++)
            if (getpixel(label, x, y) == Cwhite) {
                EXPECT_EQ(getpixel(target, 320 + x, 240 + y), Cwhite);
            }
    destroy_bitmap(label);
    destroy_bitmap(got);
    destroy_bitmap(want);
}

TEST_F(GridViewTest, FlatCodesAndOpenFloor) {
    lvl->grid[25][25] = {0, 10};    // label only
    lvl->grid[26][25] = {256, 0};   // open floor: nothing
    lvl->grid[27][25] = {256, -3};  // nothing
    draw(25, 25);
    EXPECT_GT(count_colour(target, 320, 240, 369, 247, Cwhite), 10);
    EXPECT_EQ(count_colour(target, 320, 248, 369, 289, 0), 50 * 42);
    EXPECT_EQ(count_colour(target, 370, 240, 469, 289, 0), 100 * 50);
}

TEST_F(GridViewTest, WindowAndClipping) {
    // Every cell a wall of texture 0: the drawn area shows exactly the window.
    for (int x = 0; x < 50; x++)
        for (int y = 0; y < 50; y++) lvl->grid[x][y] = {256, 10};
    struct Case {
        double vx, vy;
        int left, top, right, bottom;  // painted area, both corners included
    } cases[] = {
        {25, 25, 20, 40, 619, 439},
        {25.9, 25.9, 20, 40, 619, 439},
        {0, 0, 320, 240, 619, 439},      // only cells 0..5 by 0..3
        {-0.5, -0.5, 320, 240, 619, 439},
        {49, 49, 20, 40, 369, 289},
    };
    for (const Case& c : cases) {
        draw(c.vx, c.vy);
        int painted = 640 * 480 - count_colour(target, 0, 0, 639, 479, 0);
        int inside = (c.right - c.left + 1) * (c.bottom - c.top + 1) -
                     count_colour(target, c.left, c.top, c.right, c.bottom, 0);
        EXPECT_EQ(painted, inside) << c.vx << "," << c.vy;
        EXPECT_NE(getpixel(target, c.left + 30, c.top + 30), 0) << c.vx;
        EXPECT_NE(getpixel(target, c.right - 5, c.bottom - 5), 0) << c.vx;
    }
    draw(25.9, 25.9);
    BITMAP* a = make_bitmap();
    blit(target, a, 0, 0, 0, 0, 640, 480);
    draw(25, 25);
    EXPECT_TRUE(same_pixels(a, target));
    destroy_bitmap(a);
}

// However many cells and frames show a picture, its cache unpacks it once.
TEST_F(GridViewTest, EachPictureIsUnpackedOncePerCache) {
    lvl->grid[25][23] = {260, 10};
    lvl->grid[25][24] = {261, 10};  // a different texture between them
    lvl->grid[25][25] = {260, 10};
    picture_cache pictures(project_textures());
    for (double vy : {25.0, 24.0, 25.0}) {
        clear_to_color(target, 0);
        draw_map_2d(target, lvl->grid, vector(25, vy, 0), 0.0, pictures);
        EXPECT_EQ(pictures.unpacks, 2) << vy;
    }
    BITMAP* cached = make_bitmap();
    blit(target, cached, 0, 0, 0, 0, 640, 480);
    draw(25, 25);  // the same frame from the run's long-lived cache
    EXPECT_TRUE(same_pixels(cached, target));
    destroy_bitmap(cached);
}

TEST_F(GridViewTest, TextureWithoutPictureShowsOnlyItsLabel) {
    lvl->grid[25][25] = {256 + 177, 10};  // one past the last picture
    lvl->grid[26][25] = {2000000000, 10};
    draw(25, 25);
    EXPECT_GT(count_colour(target, 320, 240, 369, 247, Cwhite), 10);
    EXPECT_EQ(count_colour(target, 320, 248, 419, 289, 0), 100 * 42);
}

}  // namespace
