/*
 * saved_settings copies the renderer's global settings and star field into its fields and back.
 * RenderTest::SetUp starts headless Allegro, saves those globals, then sets fixed values, empties
 * the grid, zeroes the stars, frees every sprite slot and makes a 640 x 480 target. TearDown
 * destroys the target and restores the globals, so each test leaves them as it found them.
 */
#include "render_fixture.h"

#include "headless.h"

using namespace kzx7;

void saved_settings::save() {
    screen_x = ::screen_x;
    screen_y = ::screen_y;
    s_movelen = ::s_movelen;
    max_steps = ::max_steps;
    textsize = ::textsize;
    spritesize = ::spritesize;
    topcolor = ::topcolor;
    bottomcolor = ::bottomcolor;
    moon_sun = ::moon_sun;
    skyboxtype = ::skyboxtype;
    s_step = ::s_step;
    for (int i = 0; i < star_count; i++) stars[i] = starz[i];
}

void saved_settings::restore() const {
    ::screen_x = screen_x;
    ::screen_y = screen_y;
    ::s_movelen = s_movelen;
    ::max_steps = max_steps;
    ::textsize = textsize;
    ::spritesize = spritesize;
    ::topcolor = topcolor;
    ::bottomcolor = bottomcolor;
    ::moon_sun = moon_sun;
    ::skyboxtype = skyboxtype;
    ::s_step = s_step;
    for (int i = 0; i < star_count; i++) starz[i] = stars[i];
}

void RenderTest::SetUp() {
    start_headless_allegro();
    // Saved before the defaults below are written, or restore would bring back this test's values
    // instead of the ones found.
    saved.save();
    screen_x = 640;
    screen_y = 480;
    s_movelen = 4;
    max_steps = 500;
    s_step = 0.05;
    textsize = 100;
    spritesize = 100;
    topcolor = 10;
    bottomcolor = 0;
    moon_sun = 0;
    skyboxtype = 1;
    for (vector& star : starz) star = vector();
    for (auto& column : grid)
        for (mappart& cell : column) cell = mappart{0, 0};
    clear_sprites(sprites, sprite_list_size);
    target = make_bitmap(640, 480);
}

void RenderTest::TearDown() {
    destroy_bitmap(target);
    saved.restore();
}

BITMAP* RenderTest::draw(vector eye, double angle, DATAFILE* data) {
    EXPECT_TRUE(draw_map(target, grid, eye, angle, data, sprites));
    return target;
}
