// The drawing calls as a game's own code makes them, with the texture
// datafile itself. Their types are pinned below, so a changed parameter list
// breaks this file's build; each call draws the pixels of the cached call
// the editor and the programs make; and a datafile loaded where another was
// unloaded shows its own pictures, never the old ones.
#include <gtest/gtest.h>

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "artwork/artwork_loading.h"
#include "datafile_bytes.h"
#include "headless.h"
#include "model/nav_point.h"
#include "model/object.h"
#include "model/swarden.h"
#include "model/world.h"
#include "pictures/picture_cache.h"
#include "render/ray_view.h"
#include "render/sprite.h"
#include "render/star_field.h"
#include "screen/text_output.h"
#include "topview/grid_view.h"
#include "topview/nav_view.h"

using namespace kzx7;

namespace {

// The byte builders' object() hides the level's class of that name here.
using level_object = class object;

// Each named routine with exactly its parameter list; an overload beside it
// does not disturb these.
constexpr bool (*draw_map_call)(BITMAP*, grid_row*, vector, double, DATAFILE*, sprite*) = &draw_map;
constexpr double (*get_scanang_call)(int) = &get_scanang;
constexpr bool (*near_unit_call)(double) = &near_unit;
constexpr double (*textstart_call)(double) = &textstart;
constexpr void (*clear_sprites_call)(sprite[], int) = &clear_sprites;
constexpr void (*make_sprite_call)(sprite[], vector, int, double, int) = &make_sprite;
constexpr void (*swap_sprites_call)(sprite&, sprite&) = &swap_sprites;
constexpr void (*order_sprites_call)(sprite[], int) = &order_sprites;
constexpr bool (*draw_map_2d_call)(BITMAP*, grid_row*, vector, double, DATAFILE*) = &draw_map_2d;
constexpr bool (object::*object_draw_2d_call)(BITMAP*, grid_row*, vector, double, DATAFILE*) = &object::draw_2d;
constexpr bool (swarden::*swarden_draw_2d_call)(BITMAP*, grid_row*, vector, double) = &swarden::draw_2d;
// The block is read only.
constexpr void (*draw_navs_call)(BITMAP*, const Nav_point*, int, vector) = &draw_navs;

// The frames of one scene: the top view with its markers, and the
// first-person view.
struct frames {
    BITMAP* top = make_bitmap();
    BITMAP* eye = make_bitmap();
    frames() = default;
    frames(const frames&) = delete;
    frames& operator=(const frames&) = delete;
    ~frames() {
        destroy_bitmap(top);
        destroy_bitmap(eye);
    }
};

// Texture numbers 0 .. 3, one that names no picture, and a flat colour.
struct scene {
    mappart grid[50][50] = {};
    level_object things[4];
    swarden fighter;
    Nav_point block[nav_block_size];
    sprite sprites[sprite_list_size];

    scene() {
        // A room filling the top view's window, cells 19 .. 30 by 21 .. 28.
        for (int i = 19; i <= 30; i++) {
            grid[i][21] = mappart{256 + i % 4, 10};
            grid[i][28] = mappart{256 + 1, 20};
        }
        for (int j = 21; j <= 28; j++) {
            grid[19][j] = mappart{256 + 2, 5};
            grid[30][j] = mappart{256 + 100000, 10};
        }
        grid[27][24] = mappart{Cred, 10};
        grid[22][25] = mappart{256 + 3, 15};
        const struct {
            double x, y;
            int tex;
        } placed[] = {{26, 25, 0}, {19.3, 22.6, 1}, {24.5, 27, 3}, {28, 26, 5000}};
        for (int i = 0; i < 4; i++) {
            things[i].pos = vector(placed[i].x, placed[i].y, 0);
            things[i].tex = placed[i].tex;
        }
        clear_navs(block, nav_block_size);
        block[0].type = 1;
        block[0].pos = vector(23, 24, 0);
        block[0].next[0] = 1;
        block[1].type = 0;
        block[1].pos = vector(27, 27, 0);
        clear_sprites(sprites, sprite_list_size);
        make_sprite(sprites, vector(1.9, 0.9, 0), 2, 0.6, sprite_list_size);
        make_sprite(sprites, vector(2, 0.4, 0.2), 70000, 0.5, sprite_list_size);
        make_sprite(sprites, vector(1.5, 0.3, 0), 17, 0.3, sprite_list_size);
    }
};

const vector view_center(25, 25, 0);
const vector eye_point(24.2, 24.6, 0.1);
const double view_angle = 0.35;

// Every call exactly as the game makes it, the datafile passed along.
void draw_with_datafile(scene& s, DATAFILE* datafile, frames& out) {
    BITMAP* target = out.top;
    grid_row* grid = s.grid;
    const double angle = 0.0;
    EXPECT_TRUE(draw_map_2d(target, grid, view_center, angle, datafile));
    EXPECT_TRUE(s.fighter.draw_2d(target, grid, view_center, angle));
    for (level_object& o : s.things) {
        if (o.tex >= 0) {
            EXPECT_TRUE(o.draw_2d(target, grid, view_center, angle, datafile));
        }
    }
    draw_navs(target, s.block, 2, view_center);

    target = out.eye;
    sprite* sprites = s.sprites;
    EXPECT_TRUE(draw_map(target, grid, eye_point, view_angle, datafile, sprites));
}

// The same through a cache that the caller keeps, as the editor does.
void draw_with_cache(scene& s, picture_cache& pictures, frames& out) {
    draw_map_2d(out.top, s.grid, view_center, 0.0, pictures);
    s.fighter.draw_2d(out.top, s.grid, view_center, 0.0);
    for (level_object& o : s.things)
        if (o.tex >= 0) o.draw_2d(out.top, s.grid, view_center, 0.0, pictures);
    draw_navs(out.top, s.block, 2, view_center);
    draw_map(out.eye, s.grid, eye_point, view_angle, pictures, s.sprites);
}

class GameCalls : public ::testing::Test {
protected:
    void SetUp() override {
        start_headless_allegro();
        set_text_mode(-1);
        saved_style = skyboxtype;
        saved_moon = moon_sun;
    }
    void TearDown() override {
        skyboxtype = saved_style;
        moon_sun = saved_moon;
    }
    int saved_style = 0, saved_moon = 0;
};

TEST_F(GameCalls, NamedRoutinesHaveTheirOwnParameterLists) {
    // The pinned pointers are the routines themselves.
    EXPECT_EQ(get_scanang_call(80), get_scanang(80));
    EXPECT_TRUE(near_unit_call(2.01));
    EXPECT_EQ(textstart_call(0.25), textstart(0.25));
    sprite two[2];
    clear_sprites_call(two, 2);
    make_sprite_call(two, vector(1, 0, 0), 4, 1.0, 2);
    make_sprite_call(two, vector(5, 0, 0), 6, 1.0, 2);
    order_sprites_call(two, 2);
    EXPECT_EQ(two[0].tex, 6);
    swap_sprites_call(two[0], two[1]);
    EXPECT_EQ(two[0].tex, 4);
    EXPECT_NE(draw_map_call, nullptr);
    EXPECT_NE(draw_map_2d_call, nullptr);
    EXPECT_NE(object_draw_2d_call, nullptr);
    EXPECT_NE(swarden_draw_2d_call, nullptr);
    EXPECT_NE(draw_navs_call, nullptr);
}

TEST_F(GameCalls, DrawTheSamePixelsAsTheCachedCalls) {
    DATAFILE* textures = project_textures();
    picture_cache pictures(textures);  // kept across the styles, as a program keeps it
    moon_sun = 16;
    for (int style : {1, 2, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "sky style " << style);
        skyboxtype = style;
        scene s;
        frames given, cached;
        draw_with_datafile(s, textures, given);
        draw_with_cache(s, pictures, cached);
        EXPECT_TRUE(same_pixels(given.top, cached.top));
        EXPECT_TRUE(same_pixels(given.eye, cached.eye));
        save_for_review(given.top, "game_calls_top");
        save_for_review(given.eye, "game_calls_eye_style" + std::to_string(style));
    }
    // The scene shows pictures at all: the top view is not just labels.
    scene s;
    frames bare;
    draw_with_datafile(s, nullptr, bare);
    frames given;
    draw_with_datafile(s, textures, given);
    EXPECT_FALSE(same_pixels(bare.top, given.top));
    EXPECT_FALSE(same_pixels(bare.eye, given.eye));
}

// Two small texture datafiles with the same items and different pictures:
// A's are solid, B's smaller and holed, so every view tells them apart.
bytes texture_file(bool second) {
    std::vector<bytes> items;
    for (int i = 0; i < 11; i++) items.push_back(::object("DATA", raw({1})));
    items.push_back(::object("PAL ", palette_body()));
    items.push_back(::object("DATA", raw({1})));
    for (int k = 0; k < 4; k++) {
        std::vector<std::vector<int>> rows;
        const int side = second ? 60 : 100;
        for (int y = 0; y < side; y++) {
            if (second)
                rows.push_back(y % 3 == k % 3 ? std::vector<int>{-10, 50} : std::vector<int>{60});
            else
                rows.push_back({100});
        }
        items.push_back(packed_object("RLE ", rle_body(side, rows)));
    }
    return packed_datafile(items);
}

std::string written(const std::string& name, const bytes& b) {
    FILE* f = std::fopen(name.c_str(), "wb");
    EXPECT_NE(f, nullptr);
    if (f) {
        std::fwrite(b.data(), 1, b.size(), f);
        std::fclose(f);
    }
    return name;
}

DATAFILE* load(const std::string& path) {
    std::string problem;
    DATAFILE* d = load_checked_datafile(path, problem);
    EXPECT_NE(d, nullptr) << problem;
    return d;
}

// B's frames from a cache made for B alone: what B must look like.
void expect_shows_b(scene& s, DATAFILE* b, frames& got) {
    picture_cache fresh(b);
    frames want;
    draw_with_cache(s, fresh, want);
    EXPECT_TRUE(same_pixels(got.top, want.top));
    EXPECT_TRUE(same_pixels(got.eye, want.eye));
}

TEST_F(GameCalls, ADatafileLoadedWhereAnotherWasShowsItsOwnPictures) {
    skyboxtype = 1;
    moon_sun = 0;
    const std::string a_path = written("a.dat", texture_file(false));
    const std::string b_path = written("b.dat", texture_file(true));
    scene s;

    // Loaded, drawn, unloaded; the other loaded (Allegro's allocator often
    // hands it the same address) and drawn.
    DATAFILE* a = load(a_path);
    ASSERT_NE(a, nullptr);
    frames with_a;
    draw_with_datafile(s, a, with_a);
    unload_datafile(a);
    DATAFILE* b = load(b_path);
    ASSERT_NE(b, nullptr);
    frames with_b;
    draw_with_datafile(s, b, with_b);
    std::printf("B loaded %s A's address\n", b == a ? "at" : "away from");
    EXPECT_FALSE(same_pixels(with_a.top, with_b.top));
    EXPECT_FALSE(same_pixels(with_a.eye, with_b.eye));
    expect_shows_b(s, b, with_b);

    // The same address for certain: one item array, holding A's items and
    // then B's.
    DATAFILE* a_again = load(a_path);
    ASSERT_NE(a_again, nullptr);
    const int count = 4 + 13 + 1;
    std::vector<DATAFILE> shared(a_again, a_again + count);
    frames first;
    draw_with_datafile(s, shared.data(), first);
    EXPECT_TRUE(same_pixels(first.top, with_a.top));
    EXPECT_TRUE(same_pixels(first.eye, with_a.eye));
    std::copy(b, b + count, shared.begin());
    frames second;
    draw_with_datafile(s, shared.data(), second);
    expect_shows_b(s, b, second);
    unload_datafile(a_again);
    unload_datafile(b);
}

}  // namespace
