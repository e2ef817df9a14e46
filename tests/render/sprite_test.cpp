#include <gtest/gtest.h>

#include <cmath>

#include "headless.h"
#include "pictures/picture_cache.h"
#include "render_fixture.h"
#include "synthetic_textures.h"

using namespace kzx7;

namespace {

const double pi = 3.141592653589793;

sprite at(double x, double y, double z, int tex) {
    sprite s;
    s.pos = vector(x, y, z);
    s.tex = tex;
    return s;
}

TEST(SpriteList, ClearAndMake) {
    sprite list[4] = {at(1, 0, 0, 5), at(2, 0, 0, 6), at(3, 0, 0, 7), at(4, 0, 0, 8)};
    clear_sprites(list, 0);
    EXPECT_EQ(list[0].tex, 5);
    clear_sprites(list, 2);
    EXPECT_EQ(list[0].tex, -1);
    EXPECT_EQ(list[1].tex, -1);
    EXPECT_EQ(list[2].tex, 7);
    EXPECT_EQ(list[1].pos.x, 2);  // stale, left alone

    make_sprite(list, vector(9, 8, 7), 11, 2.5, 4);
    EXPECT_EQ(list[0].tex, 11);
    EXPECT_EQ(list[0].pos.y, 8);
    EXPECT_EQ(list[0].size, 2.5);
    EXPECT_EQ(list[1].tex, -1);  // only the first free slot

    list[1].tex = -7;  // any negative number marks a free slot
    make_sprite(list, vector(1, 1, 1), 12, 1, 4);
    EXPECT_EQ(list[1].tex, 12);

    make_sprite(list, vector(5, 5, 5), 13, 1, 4);  // full: dropped
    const int texes[] = {11, 12, 7, 8};
    for (int i = 0; i < 4; i++) EXPECT_EQ(list[i].tex, texes[i]);
    // A slot past the count is never taken.
    sprite two[2] = {at(1, 0, 0, 1), at(1, 0, 0, -1)};
    make_sprite(two, vector(), 3, 1, 1);
    EXPECT_EQ(two[1].tex, -1);
}

TEST(SpriteList, SwapExchangesAllFields) {
    sprite a = at(1, 2, 3, 4), b = at(5, 6, 7, 8);
    a.size = 0.5;
    swap_sprites(a, b);
    EXPECT_EQ(a.pos.x, 5);
    EXPECT_EQ(a.tex, 8);
    EXPECT_EQ(a.size, 1.0);
    EXPECT_EQ(b.pos.z, 3);
    EXPECT_EQ(b.size, 0.5);
}

// Farthest first; equal distances keep their order (tex tells them apart).
TEST(SpriteList, OrderIsStableAndFarthestFirst) {
    sprite list[7] = {at(1, 0, 0, 0), at(0, 3, 0, 1), at(2, 0, 0, 2), at(-3, 0, 0, 3),
                      at(0, 0, 2, 4), at(5, 0, 0, 5), at(0, -1, 0, 6)};
    order_sprites(list, 7);
    const int want[] = {5, 1, 3, 2, 4, 0, 6};
    for (int i = 0; i < 7; i++) EXPECT_EQ(list[i].tex, want[i]) << i;

    sprite one[2] = {at(1, 0, 0, 0), at(9, 0, 0, 1)};
    order_sprites(one, 1);  // count 1: untouched
    EXPECT_EQ(one[0].tex, 0);
    order_sprites(one, 0);
    EXPECT_EQ(one[0].tex, 0);
}

class SpritePass : public RenderTest {
protected:
    synthetic::datafile textures;
    int sprite_pixels() { return count_colour(target, 0, 0, 639, 479, synthetic::sprite_colour); }
    void one_sprite(vector pos, double size = 1) {
        clear_sprites(sprites, sprite_list_size);
        make_sprite(sprites, pos, synthetic::sprite_solid, size, sprite_list_size);
    }
    // The bounding box of the sprite's colour.
    void box(int& x0, int& y0, int& x1, int& y1) {
        x0 = y0 = 1 << 30;
        x1 = y1 = -1;
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                if (getpixel(target, x, y) == synthetic::sprite_colour) {
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
    }
};

// Size 1 at horizontal distance 2: s = 240 / 2 = 120, a 240-pixel square
// centred on column 80 (pixel 320) and on row 240 - trunc(z * 120).
TEST_F(SpritePass, SizeAndLiftFromTheHorizontalDistance) {
    const struct {
        double z;
        int top;
    } cases[] = {{0, 120}, {0.5, 60}, {-0.5, 180}};
    for (const auto& c : cases) {
        one_sprite(vector(2, 0, c.z));
        clear_to_color(target, 0);
        draw(vector(25, 25, 0), 0, textures.get());
        int x0, y0, x1, y1;
        box(x0, y0, x1, y1);
        SCOPED_TRACE(testing::Message() << "z " << c.z);
        EXPECT_EQ(x1 - x0 + 1, 240);
        EXPECT_EQ(y1 - y0 + 1, 240);
        EXPECT_EQ(y0, c.top);
        EXPECT_NEAR(x0, 200, 1);
        EXPECT_EQ(sprite_pixels(), 240 * 240);
    }
    one_sprite(vector(4, 0, 0), 0.5);  // half the size at twice the distance: s = 30
    clear_to_color(target, 0);
    draw(vector(25, 25, 0), 0, textures.get());
    EXPECT_EQ(sprite_pixels(), 60 * 60);
}

TEST_F(SpritePass, OnlyCentresWithinTheViewAreDrawn) {
    const double edge = 0.39269908169872414;  // pi / 8
    const struct {
        double view;       // view angle; the sprite stands along +x
        double direction;  // or, with view 0, in this direction
        bool drawn;
    } cases[] = {
        {edge, 0, false},           // exactly pi/8 to the left: col 0
        {edge - 1e-9, 0, true},     // just inside the left edge
        {-edge + 1e-9, 0, true},    // just inside the right edge: col just under 160
        {-edge - 1e-9, 0, false},   // just past it
        {0, 0.39, true},   {0, -0.39, true}, {0, edge + 0.001, false}, {0, -edge - 0.001, false},
        {0, pi, false},    {0, pi / 2, false},  // behind and beside the viewer
    };
    for (const auto& c : cases) {
        one_sprite(vector(5 * std::cos(c.direction), 5 * std::sin(c.direction), 0));
        clear_to_color(target, 0);
        draw(vector(25, 25, 0), c.view, textures.get());
        EXPECT_EQ(sprite_pixels() > 0, c.drawn) << "view " << c.view << " direction " << c.direction;
    }
}

// Eye at x = 10.02 facing a flat wall at x = 15: the centre columns' rays hit
// on step 90, so their depth is 89 steps.
TEST_F(SpritePass, HiddenByTheWallOfItsCentreColumn) {
    for (int y = 0; y < 50; y++) wall(15, y, 200);
    const double wall_depth = 89 * s_step;
    const struct {
        vector pos;
        bool drawn;
    } cases[] = {
        {vector(wall_depth, 0, 0), false},                     // same distance: hidden
        {vector(std::nextafter(wall_depth, 0.0), 0, 0), true},  // a hair nearer
        {vector(4.0, 0, 2.5), false},  // horizontally nearer, but the full distance 4.72 is behind
        {vector(4.0, 0, 1.0), true},   // full distance 4.12
    };
    for (const auto& c : cases) {
        one_sprite(c.pos);
        clear_to_color(target, 0);
        draw(vector(10.02, 10, 0), 0, textures.get());
        EXPECT_EQ(sprite_pixels() > 0, c.drawn) << c.pos.x << "," << c.pos.z;
    }
}

// A wall met on the very first step stands where the eye is: nothing in its
// column is nearer, however close. From the second step on, a nearer
// sprite shows.
TEST_F(SpritePass, NothingShowsBeforeAWallOnTheFirstStep) {
    for (int y = 0; y < 50; y++) wall(15, y, 200);
    const struct {
        double eye_x;
        bool drawn;
    } cases[] = {{14.42, true}, {14.47, false}};  // the wall on the second step, on the first
    for (const auto& c : cases) {
        one_sprite(vector(0.03, 0, 0), 0.0001);  // 0.03 away, a 53-pixel square
        clear_to_color(target, 0);
        draw(vector(c.eye_x, 10.25, 0), 0, textures.get());
        EXPECT_EQ(sprite_pixels() > 0, c.drawn) << c.eye_x;
    }
}

// Columns whose ray met no wall keep depth 100.
TEST_F(SpritePass, OpenColumnsHaveDepthOneHundred) {
    one_sprite(vector(99.9, 0, 0), 4);
    draw(vector(25, 25, 0), 0, textures.get());
    EXPECT_GT(sprite_pixels(), 0);
    one_sprite(vector(100.0, 0, 0), 4);
    clear_to_color(target, 0);
    draw(vector(25, 25, 0), 0, textures.get());
    EXPECT_EQ(sprite_pixels(), 0);
}

// One wall cell at [15][10] seen from (10.02, 10) spans about +-0.11 rad:
// pixels up to about x = 412 right of centre. A sprite is judged whole by
// its centre column.
TEST_F(SpritePass, JudgedWholeAtItsCentreColumn) {
    wall(15, 10, 200);
    // Centre at 0.12 rad (column 104): no wall there, so it is drawn, and its
    // square (half size 40) covers the nearer wall's right columns too.
    one_sprite(vector(6 * std::cos(0.12), 6 * std::sin(0.12), 0));
    draw(vector(10.02, 10, 0), 0, textures.get());
    EXPECT_EQ(getpixel(target, 400, 240), synthetic::sprite_colour);
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, 200) > 0, true);

    // Centre at 0.1 rad (column 100): behind the wall, so none of it shows,
    // not even the part of its square beyond the wall's edge.
    one_sprite(vector(6 * std::cos(0.1), 6 * std::sin(0.1), 0));
    clear_to_color(target, 0);
    draw(vector(10.02, 10, 0), 0, textures.get());
    EXPECT_EQ(sprite_pixels(), 0);
}

TEST_F(SpritePass, DrawnInListOrder) {
    clear_sprites(sprites, sprite_list_size);
    make_sprite(sprites, vector(2, 0, 0), synthetic::sun_solid, 1, sprite_list_size);     // near
    make_sprite(sprites, vector(4, 0, 0), synthetic::sprite_solid, 1, sprite_list_size);  // far
    draw(vector(25, 25, 0), 0, textures.get());
    EXPECT_EQ(getpixel(target, 320, 240), synthetic::sprite_colour);  // the far one was drawn last
    order_sprites(sprites, sprite_list_size);
    clear_to_color(target, 0);
    draw(vector(25, 25, 0), 0, textures.get());
    EXPECT_EQ(getpixel(target, 320, 240), synthetic::sun_colour);
}

TEST_F(SpritePass, SkippedRecords) {
    const struct {
        vector pos;
        int tex;
    } cases[] = {
        {vector(0, 0, 1), synthetic::sprite_solid},  // straight above the eye: no horizontal distance
        {vector(0, 0, 0), synthetic::sprite_solid},
        {vector(3, 0, 0), 999},                      // names no picture
        {vector(3, 0, 0), -1},                       // free slot
    };
    for (const auto& c : cases) {
        clear_sprites(sprites, sprite_list_size);
        sprites[0] = at(c.pos.x, c.pos.y, c.pos.z, c.tex);
        clear_to_color(target, 0);
        draw(vector(25, 25, 0), 0, textures.get());
        EXPECT_EQ(count_colour(target, 0, 241, 639, 479, 0), 640 * 239) << c.tex;
    }
}

// Walls and sprites draw from one cache: a sprite with a wall's texture
// needs no second unpack, and later frames need none at all.
TEST_F(SpritePass, SharesTheWallsPictures) {
    for (int y = 0; y < 50; y++) wall(40, y, 256 + synthetic::half_clear);
    const struct {
        int tex;
        long unpacks;
    } cases[] = {{synthetic::half_clear, 1}, {synthetic::sprite_solid, 2}};
    for (const auto& c : cases) {
        one_sprite(vector(3, 0, 0));
        sprites[0].tex = c.tex;
        picture_cache pictures(textures.get());
        for (int frame = 0; frame < 2; frame++) {
            draw_map(target, grid, vector(25, 25, 0), 0, pictures, sprites);
            EXPECT_EQ(pictures.unpacks, c.unpacks) << c.tex << " frame " << frame;
        }
    }
}

}  // namespace
