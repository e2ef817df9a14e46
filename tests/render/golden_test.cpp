// Whole frames of a small test level drawn with the project's own textures,
// kept as pixel hashes. Run with KZX7_SAVE_IMAGES=<folder> to get each frame
// as a BMP to look at; when a change to the renderer or to the artwork is
// meant to alter a picture, look at the new images and update the hashes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "headless.h"
#include "pictures/picture_cache.h"
#include "render/star_field.h"
#include "render_fixture.h"

using namespace kzx7;

namespace {

struct world_point {
    double x, y, z;
    int tex;
    double size;
};

// A 20 x 20 room in the grid's corner with textured walls of several
// heights and a gap, pillars (one of them a flat colour), and objects standing about.
void build_level(mappart grid[50][50], bool textured) {
    for (int i = 0; i < 20; i++) {
        grid[i][0] = mappart{256 + 0, 10};
        grid[i][19] = mappart{256 + 1, 20};
        grid[0][i] = mappart{256 + 2, 10};
        grid[19][i] = mappart{256 + 3, 15};
    }
    // A gap in the far wall: rays through it run out of steps and leave
    // their columns to the sky.
    for (int i = 13; i <= 19; i++) grid[19][i] = mappart{0, 0};
    for (int i = 12; i <= 19; i++) grid[i][19] = mappart{0, 0};
    grid[9][8] = mappart{256 + 4, 10};
    grid[9][9] = mappart{256 + 5, 10};
    grid[8][12] = mappart{Cred, 10};
    grid[11][5] = mappart{256 + 6, 5};
    grid[12][11] = mappart{256 + 12, 20};
    grid[13][7] = mappart{256 + 7, 30};
    if (!textured) {
        const int colours[] = {Cred, Cblue, Cgreen, Cyellow, Cteal, Cgrey};
        int n = 0;
        for (int x = 0; x < 20; x++)
            for (int y = 0; y < 20; y++)
                if (grid[x][y].height > 0 && grid[x][y].code > 255) grid[x][y].code = colours[(n++ + x) % 6];
    }
}

// Seen from (4.3, 9.2) along 0.3: the shooter stands behind pillar [9][9]
// and is hidden; the rest stand in front of walls.
const world_point things[] = {
    {7.5, 9.8, 0.0, 17, 0.6},   {10.5, 9.0, 0.0, 18, 0.8}, {7.5, 11.3, -0.2, 22, 0.4},
    {10.8, 10.6, 0.3, 23, 0.7}, {10.8, 12.6, 0.0, 24, 0.7}, {7.0, 9.0, 0.6, 56, 0.3},
};

struct scene {
    const char* name;
    int style, moon, sky, ground;
    bool textured, with_sprites;
    vector eye;
    double angle;
    unsigned long long hash;
};

const scene scenes[] = {
    {"style0_sun_textured", 0, 16, 10, Cbrown, true, true, vector(4.3, 9.2, 0), 0.3, 0xe9d2ce54658c98f0ull},
    {"style1_flat_walls", 1, 16, 10, 0, false, true, vector(4.3, 9.2, 0), 0.3, 0x5447416e33302a4ull},
    {"style2_stars_moon", 2, 26, 0, Cgrey, true, true, vector(4.3, 9.2, 0), 0.3, 0x8ede87ab1a015d07ull},
    {"style3_masked_sun", 3, 16, 10, Cbrown, true, true, vector(6.0, 8.0, 0.3), 0.45, 0x6c648251aa4a231eull},
    {"style4_stars", 4, 26, 0, Cgrey, true, true, vector(6.0, 8.0, 0), 0.45, 0x60ae09a36c7d2704ull},
    {"style5_backdrop", 5, 26, 10, Cbrown, true, true, vector(4.3, 9.2, 0), 0.3, 0xa459da5f90640abbull},
    {"style6_no_sky", 6, 16, 10, Cbrown, true, true, vector(4.3, 9.2, 0), 0.3, 0x6011fbe4f3cddc42ull},
    {"style1_close_to_a_corner", 1, 16, 10, Cbrown, true, true, vector(13.2, 9.1, -0.4), 0.2, 0xcfe24a1d6ace93cfull},
};

class Golden : public RenderTest {};

TEST_F(Golden, Scenes) {
    DATAFILE* data = project_textures();
    picture_cache kept(data);
    BITMAP* kept_frame = make_bitmap();
    std::srand(1999);
    fill_star_field();
    for (const scene& s : scenes) {
        for (auto& column : grid)
            for (mappart& cell : column) cell = mappart{0, 0};
        build_level(grid, s.textured);
        clear_sprites(sprites, sprite_list_size);
        if (s.with_sprites)
            for (const world_point& t : things)
                make_sprite(sprites, vector(t.x - s.eye.x, t.y - s.eye.y, t.z), t.tex, t.size, sprite_list_size);
        order_sprites(sprites, sprite_list_size);
        skyboxtype = s.style;
        moon_sun = s.moon;
        topcolor = s.sky;
        bottomcolor = s.ground;
        clear_to_color(target, Cblack);
        draw(s.eye, s.angle, data);
        save_for_review(target, std::string("render_") + s.name);
        const unsigned long long got = pixel_hash(target);
        EXPECT_EQ(got, s.hash) << s.name << ": got 0x" << std::hex << got
                               << "ull; set KZX7_SAVE_IMAGES=<folder> to look at the frame";
        // The programs' call, with pictures kept from scene to scene.
        clear_to_color(kept_frame, Cblack);
        draw_map(kept_frame, grid, s.eye, s.angle, kept, sprites);
        EXPECT_EQ(pixel_hash(kept_frame), s.hash) << s.name << ", drawn from kept pictures";
    }
    destroy_bitmap(kept_frame);
}

}  // namespace
