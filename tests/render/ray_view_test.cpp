// The ray-cast view on small synthetic grids, with expectations worked out
// from the projection formulas: a wall whose hitting step is j stands at
// distance d = j * 0.05, scale v = 240 / d, rows 240 + trunc(v) (+ eye
// height) for the foot and trunc(h * v / 5) above it for the top.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "headless.h"
#include "model/helpers.h"
#include "pictures/picture_cache.h"
#include "render_fixture.h"
#include "synthetic_textures.h"

using namespace kzx7;

namespace {

using synthetic::datafile;

const double pi = 3.141592653589793;
const int background = 77;

class RayView : public RenderTest {
protected:
    datafile textures;
    void wall_column(int x, int code, int height = 10) {
        for (int y = 0; y < 50; y++) wall(x, y, code, height);
    }
    // Every star opposite the view direction, where none is drawn.
    void stars_behind(double view) {
        for (vector& star : starz) star = vector(view + pi, 100, 0);
    }
    void wall_row(int y, int code) {
        for (int x = 0; x < 50; x++) wall(x, y, code);
    }
};

TEST_F(RayView, HelpersOfTheView) {
    EXPECT_EQ(get_scanang(0), 0);
    EXPECT_NEAR(get_scanang(-80), -pi / 8, 1e-15);
    EXPECT_NEAR(get_scanang(79), 79.0 / 80 * pi / 8, 1e-15);
    const struct {
        double x;
        bool near;
    } near_cases[] = {{3.0, true}, {3.04, true}, {3.06, false}, {3.5, false}, {3.96, true}, {-0.3, true}, {0.95, false}};
    for (const auto& c : near_cases) EXPECT_EQ(near_unit(c.x), c.near) << c.x;
    const struct {
        double x, col;
    } start_cases[] = {{10.25, 75}, {10.0, 50}, {10.75, 25}, {-0.25, 25}, {-0.5, 0}, {4.4999, 99.99}};
    for (const auto& c : start_cases) EXPECT_NEAR(textstart(c.x), c.col, 1e-9) << c.x;
}

// Eye at x = 10.02 looking along +x at a flat wall filling column x = 15:
// the centre ray first lands in the wall on step 90, so j = 89 and d = 4.45,
// v = 53.93: trunc(v) = 53, trunc(10 v / 5) = 107, trunc(20 v / 5) = 215.
TEST_F(RayView, WallRowsAtAKnownDistance) {
    const struct {
        double eye_z;
        int height, top, bottom;
    } cases[] = {
        {0.0, 10, 240 + 53 - 107, 240 + 53},
        {0.0, 20, 240 + 53 - 215, 240 + 53},
        {0.5, 10, 240 + 53 - 107 + 26, 240 + 53 + 26},   // trunc(0.5 v) = 26: lower on screen
        {-0.5, 10, 240 + 53 - 107 - 26, 240 + 53 - 26},  // truncated toward zero
    };
    for (const auto& c : cases) {
        wall_column(15, 200, c.height);
        clear_to_color(target, background);
        draw(vector(10.02, 10, c.eye_z), 0, textures.get());
        SCOPED_TRACE(testing::Message() << "z " << c.eye_z << " height " << c.height);
        EXPECT_EQ(getpixel(target, 321, c.top), 200);
        EXPECT_NE(getpixel(target, 321, c.top - 1), 200);
        EXPECT_EQ(getpixel(target, 321, c.bottom), 200);
        EXPECT_NE(getpixel(target, 321, c.bottom + 1), 200);
        EXPECT_EQ(count_colour(target, 320, c.top, 323, c.bottom, 200), 4 * (c.bottom - c.top + 1));
    }
}

TEST_F(RayView, CellCodesAndHeights) {
    const struct {
        int code, height, colour;  // colour seen at (321, 260), inside the slice
    } cases[] = {
        {255, 10, 255},                                  // flat, in palette colour 255
        {0, 10, 0},                                      // flat colour 0 still draws
        {256, 10, synthetic::solid_wall_colour},         // texture number 0: item 13
        {256 + synthetic::sprite_solid, 10, synthetic::sprite_colour},
        {200, 0, background},                            // open floor, whatever its code
        {200, -5, background},
        {256 + 999, 10, background},                     // names no picture: nothing drawn
    };
    for (const auto& c : cases) {
        wall_column(15, c.code, c.height);
        clear_to_color(target, background);
        draw(vector(10.02, 10, 0), 0, textures.get());
        EXPECT_EQ(getpixel(target, 321, 260), c.colour) << "code " << c.code << " height " << c.height;
    }
}

TEST_F(RayView, RaysLeavingTheGridLeaveTheirColumns) {
    skyboxtype = 3;  // no full fills: untouched pixels keep the background
    wall(15, 10, 200);
    clear_to_color(target, background);
    draw(vector(10.02, 10, 0), 0, textures.get());
    // The wall's column: sky above, the slice, ground below.
    EXPECT_EQ(getpixel(target, 321, 100), topcolor);
    EXPECT_EQ(getpixel(target, 321, 240), 200);
    EXPECT_EQ(getpixel(target, 321, 400), bottomcolor);
    // A column whose ray went off the grid through open floor.
    EXPECT_EQ(count_colour(target, 0, 0, 3, 479, background), 4 * 480);
    EXPECT_EQ(count_colour(target, 636, 0, 639, 479, background), 4 * 480);
}

// nround truncates x + 0.5 toward zero, so x in (-1.5, -0.5] still tests
// column 0; the ray ends only once the index drops below 0.
TEST_F(RayView, BandLeftOfTheGridStillTestsColumnZero) {
    skyboxtype = 3;
    wall(0, 10, 200);
    clear_to_color(target, background);
    draw(vector(-1.3, 10.25, 0), 0, textures.get());  // first step at x = -1.25: cell 0, a wall
    EXPECT_EQ(count_colour(target, 320, 1, 323, 479, 200), 4 * 479);
    // The sky fill above a slice runs from the slice's top to row 0, both
    // included, so even a slice taller than the screen leaves row 0 sky.
    EXPECT_EQ(count_colour(target, 320, 0, 323, 0, topcolor), 4);

    clear_to_color(target, background);
    draw(vector(-1.6, 10.25, 0), 0, textures.get());  // first step at x = -1.55: index -1, off the grid
    EXPECT_EQ(count_colour(target, 320, 0, 323, 479, background), 4 * 480);
}

// A wall met on the very first step takes one step as its distance: the same
// picture as a wall met on the second step (j = 1, d = 0.05), where the run
// is below one texel so one texture column fills the whole slice.
TEST_F(RayView, WallOnTheFirstStepDrawsAsOneStepAway) {
    wall_column(15, 256 + synthetic::column_ramp);
    clear_to_color(target, background);
    draw(vector(14.42, 10.25, 0), 0, textures.get());  // hits on the second step
    // textstart(10.25) = 75: texture column 75 has colour 76.
    EXPECT_EQ(count_colour(target, 320, 0, 323, 479, 76), 4 * 480);
    BITMAP* second_step = make_bitmap();
    blit(target, second_step, 0, 0, 0, 0, 640, 480);

    clear_to_color(target, background);
    draw(vector(14.47, 10.25, 0), 0, textures.get());  // hits on the first step
    EXPECT_EQ(count_colour(target, 320, 0, 323, 479, 76), 4 * 480);
    destroy_bitmap(second_step);
}

TEST_F(RayView, TextureColumnFollowsTheFace) {
    // A face along y (ray crossed x = 14.5): column from the hit's y.
    wall_column(15, 256 + synthetic::column_ramp);
    draw(vector(10.02, 10.25, 0), 0, textures.get());
    EXPECT_EQ(getpixel(target, 320, 240), 76);

    // A face along x (ray crossed y = 14.5 going +y): column from the hit's x.
    for (auto& column : grid)
        for (mappart& cell : column) cell = mappart{0, 0};
    wall_row(15, 256 + synthetic::column_ramp);
    draw(vector(10.25, 10.02, 0), pi / 2, textures.get());
    EXPECT_EQ(getpixel(target, 320, 240), 76);
}

// At d = 19.45 (wall at x = 30) the run is w = trunc(200 / 12.34) = 16
// texels, so no column starts past 100 - 16 = 84: textstart(10.4) = 90 is
// held back to 84.
TEST_F(RayView, TextureColumnStopsShortOfTheRightEdge) {
    wall_column(30, 256 + synthetic::column_ramp);
    draw(vector(10.02, 10.4, 0), 0, textures.get());
    EXPECT_EQ(getpixel(target, 320, 240), 85);
}

// Styles up to 2 copy colour-0 texels; above 2 they let earlier pixels show,
// and each hit column gets sky above and ground below its slice.
TEST_F(RayView, SliceDrawingBySkyStyle) {
    bottomcolor = 5;
    wall(15, 10, 256 + synthetic::half_clear);  // rows 0..49 clear, 50..99 colour 60
    const struct {
        int style, clear_part, off_wall_sky;
    } cases[] = {{1, 0, 10}, {2, 0, 10}, {3, background, background}, {6, background, background}};
    for (const auto& c : cases) {
        skyboxtype = c.style;
        clear_to_color(target, background);
        draw(vector(10.02, 10.25, 0), 0, textures.get());
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        // Slice rows 186..293: its upper half from the clear texture rows.
        EXPECT_EQ(getpixel(target, 321, 190), c.clear_part);
        EXPECT_EQ(getpixel(target, 321, 290), synthetic::half_clear_colour);
        EXPECT_EQ(getpixel(target, 321, 180), topcolor);
        EXPECT_EQ(getpixel(target, 321, 300), bottomcolor);
        EXPECT_EQ(getpixel(target, 1, 180), c.off_wall_sky);
    }
}

// The sky table on an empty grid, view angle 0.5: the sun (120) centred at
// x = 640 - trunc(2 * 0.5 / pi * 640) = 437, a star at azimuth 0.3 at
// x = 320 + trunc(-81.49) = 239, row 100 (halved in style 2).
TEST_F(RayView, SkyStyles) {
    topcolor = 10;
    bottomcolor = 5;
    moon_sun = synthetic::sun_solid;
    stars_behind(0.5);
    starz[7] = vector(0.3, 100, 0);
    const struct {
        int style;
        bool filled;
        int star_row;  // -1: no star
        int sun_row;   // centre row; -1: no sun
        bool backdrop;
    } cases[] = {
        {-1, true, -1, 80, false}, {0, true, -1, 80, false}, {1, true, -1, 80, false},
        {2, true, 50, 80, false},  {3, false, -1, 240, false}, {4, false, 100, 240, false},
        {5, false, -1, -1, true},  {6, false, -1, -1, false},  {9, false, -1, -1, false},
    };
    for (const auto& c : cases) {
        skyboxtype = c.style;
        clear_to_color(target, background);
        draw(vector(25, 25, 0), 0.5, textures.get());
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        if (c.backdrop) {
            EXPECT_EQ(count_colour(target, 0, 0, 639, 479, synthetic::sun_colour), 640 * 480);
            continue;
        }
        EXPECT_EQ(getpixel(target, 5, 5), c.filled ? 10 : background);
        EXPECT_EQ(getpixel(target, 5, 470), c.filled ? 5 : background);
        EXPECT_EQ(count_colour(target, 0, 0, 639, 479, Cwhite), c.star_row < 0 ? 0 : 5);
        if (c.star_row >= 0) {
            EXPECT_EQ(getpixel(target, 239, c.star_row), Cwhite);
        }
        if (c.sun_row < 0) {
            EXPECT_EQ(count_colour(target, 0, 0, 639, 479, synthetic::sun_colour), 0);
        } else {
            EXPECT_EQ(count_colour(target, 387, c.sun_row - 50, 486, c.sun_row + 49, synthetic::sun_colour), 100 * 100);
        }
    }
}

// The sun test uses the angle as passed: strictly between 0 and pi/2.
TEST_F(RayView, SunOnlyBetweenZeroAndAQuarterTurn) {
    moon_sun = synthetic::sun_solid;
    const struct {
        double angle;
        bool sun;
    } cases[] = {{0, false}, {1e-9, true}, {0.5, true}, {1.5, true}, {pi / 2, false},
                 {2 * pi + 0.5, false}, {-0.5, false}, {3.0, false}};
    for (const auto& c : cases) {
        clear_to_color(target, 0);
        draw(vector(25, 25, 0), c.angle, textures.get());
        EXPECT_EQ(count_colour(target, 0, 0, 639, 479, synthetic::sun_colour) > 0, c.sun) << c.angle;
    }
    moon_sun = 999;  // names no picture: skipped
    clear_to_color(target, 0);
    draw(vector(25, 25, 0), 0.5, textures.get());
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, topcolor), 640 * 241);
}

// A star exactly pi/4 from the view direction is not drawn. The screen is
// made 600 wide on a 700-pixel bitmap so that x = 300 + 300 is on it.
TEST_F(RayView, StarsWithinAnEighthOfATurnEachSide) {
    skyboxtype = 4;
    screen_x = 600;
    BITMAP* wide = make_bitmap(700, 480);
    picture_cache pictures(textures.get());
    stars_behind(0);
    starz[0] = vector(pi / 4, 100, 0);
    draw_map(wide, grid, vector(25, 25, 0), 0, pictures, sprites);
    EXPECT_EQ(count_colour(wide, 0, 0, 699, 479, Cwhite), 0);

    starz[0] = vector(pi / 4 - 1e-9, 100, 0);
    draw_map(wide, grid, vector(25, 25, 0), 0, pictures, sprites);
    EXPECT_EQ(getpixel(wide, 599, 100), Cwhite);
    EXPECT_EQ(count_colour(wide, 0, 0, 699, 479, Cwhite), 5);  // a dot of radius 1: five pixels

    // Behind the viewer: never drawn.
    clear_to_color(wide, 0);
    starz[0] = vector(pi, 100, 0);
    draw_map(wide, grid, vector(25, 25, 0), 0, pictures, sprites);
    EXPECT_EQ(count_colour(wide, 0, 0, 699, 479, Cwhite), 0);
    destroy_bitmap(wide);
}

TEST_F(RayView, StyleOneWithoutSkyColourKeepsTheUpperHalf) {
    topcolor = 0;
    moon_sun = synthetic::sun_solid;
    clear_to_color(target, background);
    draw(vector(25, 25, 0), 0.5, textures.get());
    const int sun = count_colour(target, 0, 0, 639, 239, synthetic::sun_colour);
    EXPECT_EQ(sun, 100 * 100);
    EXPECT_EQ(count_colour(target, 0, 0, 639, 239, background) + sun, 640 * 240);
}

TEST(StarField, FilledOverTheTurnInTheUpperHalf) {
    std::srand(11);
    fill_star_field();
    double lowest = 10, highest = -1;
    for (const vector& star : starz) {
        EXPECT_GE(star.x, 0);
        EXPECT_LT(star.x, 2 * pi);
        EXPECT_GE(star.y, 0);
        EXPECT_LT(star.y, screen_y / 2);
        EXPECT_EQ(star.y, std::floor(star.y));
        lowest = std::min(lowest, star.x);
        highest = std::max(highest, star.x);
    }
    EXPECT_GT(highest - lowest, pi);  // spread over the turn, not bunched
    for (vector& star : starz) star = vector();
}

// Settings and eyes far outside anything a level holds must still give a
// frame, never a crash or an out-of-range conversion.
TEST_F(RayView, ExtremeInputsStayWithinTheTarget) {
    wall_column(15, 256 + synthetic::column_ramp, INT_MAX);
    const double nan_value = std::nan("");
    const vector eyes[] = {vector(10.02, 10.25, 0), vector(10.02, 10.25, 1e300), vector(nan_value, 10, 0),
                           vector(1e12, -1e12, 0), vector(14.47, 10.25, -1e9)};
    make_sprite(sprites, vector(1e-300, 0, 0), synthetic::sprite_solid, 1, sprite_list_size);
    make_sprite(sprites, vector(3, 0, 1e300), synthetic::sprite_solid, 1e300, sprite_list_size);
    make_sprite(sprites, vector(3, 0, 0), synthetic::sprite_solid, -2, sprite_list_size);
    for (const vector& eye : eyes) {
        for (int style : {1, 3}) {
            skyboxtype = style;
            draw(eye, 0, textures.get());
            draw(eye, nan_value, textures.get());
        }
    }
    // The tallest wall reaches the top of the screen in its column.
    skyboxtype = 1;
    clear_to_color(target, background);
    draw(vector(10.02, 10.25, 0), 0, textures.get());
    EXPECT_EQ(getpixel(target, 320, 0), 76);
}

}  // namespace
