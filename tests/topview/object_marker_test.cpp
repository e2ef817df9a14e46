// Object and combatant markers in the top-down view: position, size, the
// opaque picture, and numbers or positions that must draw nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "headless.h"
#include "model/datafile_items.h"
#include "model/object.h"
#include "model/swarden.h"

using namespace kzx7;

namespace {

constexpr int backdrop = 77;  // a colour the markers never draw themselves

struct Markers : ::testing::Test {
    BITMAP* target = make_bitmap();
    mappart grid[grid_size][grid_size] = {};
    const vector view{25, 25, 0};
    Markers() { clear_to_color(target, backdrop); }
    ~Markers() override { destroy_bitmap(target); }

    // Pixels outside the rectangle that are no longer the backdrop.
    int changed_outside(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = 0; y < target->h; y++)
            for (int x = 0; x < target->w; x++)
                if ((x < x0 || x > x1 || y < y0 || y > y1) && getpixel(target, x, y) != backdrop) n++;
        return n;
    }
};

// The picture of texture k as a 100 x 100 bitmap.
BITMAP* unpacked(int k) {
    BITMAP* b = make_bitmap(textsize, textsize);
    draw_rle_sprite(b, texture_picture(project_textures(), k), 0, 0);
    return b;
}

TEST_F(Markers, ObjectPictureFillsItsCellSquareOpaquely) {
    const struct {
        double x;
        int left;
    } cases[] = {{26, 370}, {24.5, 295}};
    for (const auto& c : cases) {
        clear_to_color(target, backdrop);
        object o;
        o.tex = 17;  // an object picture with colour 0 around it
        o.pos = newvector(c.x, 25, 0);
        EXPECT_TRUE(o.draw_2d(target, grid, view, 0.0, project_pictures()));
        BITMAP* picture = unpacked(17);
        // Halving 100 to 50 takes every second pixel, colour 0 included.
        int mismatches = 0, zeros = 0;
        for (int j = 0; j < 50; j++)
            for (int i = 0; i < 50; i++) {
                const int want = getpixel(picture, 2 * i, 2 * j);
                if (getpixel(target, c.left + i, 240 + j) != want) mismatches++;
                if (want == 0) zeros++;
            }
        EXPECT_EQ(mismatches, 0) << "x " << c.x;
        EXPECT_GT(zeros, 0) << "the picture should show colour 0 opaquely";
        EXPECT_EQ(changed_outside(c.left, 240, c.left + 49, 289), 0) << "x " << c.x;
        destroy_bitmap(picture);
    }
}

TEST_F(Markers, ObjectsThatNameNoPictureOrLieFarAwayDrawNothing) {
    const int count = texture_count(project_textures());
    const struct {
        int tex;
        double x, y;
    } cases[] = {
        {count, 25, 25},      {1000000, 25, 25},  {-1, 25, 25},        {0, 1.0e300, 25},
        {0, 25, -1.0e300},    {0, 200, 25},       {0, 25, -200},       {0, NAN, 25},
    };
    for (const auto& c : cases) {
        object o;
        o.tex = c.tex;
        o.pos = newvector(c.x, c.y, 0);
        EXPECT_TRUE(o.draw_2d(target, grid, view, 0.0, project_pictures()));
        EXPECT_EQ(changed_outside(0, 0, -1, -1), 0) << c.tex << " at " << c.x << ", " << c.y;
    }
}

TEST_F(Markers, ObjectPartlyOffTheTargetIsClipped) {
    object o;
    o.tex = 0;
    o.pos = newvector(18.5, 20, 0);  // left -5, top -10
    o.draw_2d(target, grid, view, 0.0, project_pictures());
    EXPECT_EQ(changed_outside(0, 0, 44, 39), 0);
    EXPECT_EQ(count_colour(target, 0, 0, 44, 39, backdrop), 0);
}

// Whole squares are copied from the cached 50 x 50 picture, squares cut by
// an edge are stretched from the full one: either way the pixels of a
// stretch of the unpacked picture, whatever the spritesize.
TEST_F(Markers, SquaresWholeOrCutShowTheStretchedPicture) {
    BITMAP* reference = make_bitmap();
    BITMAP* picture = unpacked(20);
    const int saved_spritesize = spritesize;
    const struct {
        double x, y;
        bool narrow;  // drawn through a clipping rectangle smaller than the target
    } cases[] = {{25, 25, false}, {18.2, 20.1, false}, {36.9, 29.4, false}, {30.3, 17.5, false},
                 {25, 25, true},  {22.1, 23.3, true},  {27.9, 26.7, true}};
    for (int corner : {100, 60}) {
        spritesize = corner;
        for (const auto& c : cases) {
            const int clip[4] = {c.narrow ? 200 : 0, c.narrow ? 150 : 0, c.narrow ? 450 : 639, c.narrow ? 330 : 479};
            set_clip_rect(target, clip[0], clip[1], clip[2], clip[3]);
            set_clip_rect(reference, clip[0], clip[1], clip[2], clip[3]);
            clear_to_color(target, backdrop);
            clear_to_color(reference, backdrop);
            object o;
            o.tex = 20;
            o.pos = newvector(c.x, c.y, 0);
            o.draw_2d(target, grid, view, 0.0, project_pictures());
            stretch_blit(picture, reference, 0, 0, corner, corner, static_cast<int>((c.x - 25) * 50 + 320),
                         static_cast<int>((c.y - 25) * 50 + 240), 50, 50);
            EXPECT_TRUE(same_pixels(target, reference)) << c.x << "," << c.y << " corner " << corner;
        }
    }
    spritesize = saved_spritesize;
    set_clip_rect(target, 0, 0, 639, 479);
    destroy_bitmap(picture);
    destroy_bitmap(reference);
}

TEST_F(Markers, CombatantRingSitsInTheMiddleOfItsCell) {
    swarden w;
    EXPECT_TRUE(w.draw_2d(target, grid, view, 0.0));
    // Radius 10 around (345, 265): the ring touches the four ends of its box
    // and leaves the middle alone.
    for (auto p : {std::pair{355, 265}, {335, 265}, {345, 255}, {345, 275}})
        EXPECT_EQ(getpixel(target, p.first, p.second), Cblue) << p.first << "," << p.second;
    EXPECT_EQ(getpixel(target, 345, 265), backdrop);
    EXPECT_EQ(changed_outside(335, 255, 355, 275), 0);

    // A position half a cell off truncates toward zero after adding 25.
    clear_to_color(target, backdrop);
    w.pos = newvector(24.5, 23.7, 0);
    w.draw_2d(target, grid, view, 0.0);
    // cx = 320 + trunc(-25 + 25) = 320, cy = 240 + trunc(-65 + 25) = 200
    EXPECT_EQ(getpixel(target, 330, 200), Cblue);
    EXPECT_EQ(changed_outside(310, 190, 330, 210), 0);

    clear_to_color(target, backdrop);
    w.pos = newvector(1.0e300, NAN, 0);
    w.draw_2d(target, grid, view, 0.0);
    EXPECT_EQ(changed_outside(0, 0, -1, -1), 0);
}

}  // namespace
