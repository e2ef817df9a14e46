// Shared set-up of the renderer tests: the world settings at their
// defaults (restored afterwards), an empty grid, a zeroed star field, a free
// sprite list and a screen-sized target.
#pragma once

#include <gtest/gtest.h>

#include <allegro.h>

#include "model/world.h"
#include "render/ray_view.h"
#include "render/sprite.h"
#include "render/star_field.h"

using namespace kzx7;

struct saved_settings {
    int screen_x, screen_y, s_movelen, max_steps, textsize, spritesize, topcolor, bottomcolor, moon_sun, skyboxtype;
    double s_step;
    vector stars[star_count];
    void save();
    void restore() const;
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void wall(int x, int y, int code, int height = 10) { grid[x][y] = mappart{code, height}; }
    // Draws a frame into `target` (not cleared first) the way a game calls
    // draw_map, with the datafile itself, and returns it.
    BITMAP* draw(vector eye, double angle, DATAFILE* data);

    mappart grid[50][50];
    sprite sprites[sprite_list_size];
    BITMAP* target = nullptr;
    saved_settings saved;
};
