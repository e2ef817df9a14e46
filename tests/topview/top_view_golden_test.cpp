// Whole frames of the view from above at its 50 pixels a cell, kept as
// pixel hashes: the grid, the combatant, the objects and the navigation
// points drawn as the editor draws them, for views in the middle, at the
// corners and beside the grid, by the game's routines and by those that
// draw every zoom. Run with KZX7_SAVE_IMAGES=<folder> to look
// at them; a change meant to alter them must say why in its commit.
#include <gtest/gtest.h>

#include "headless.h"
#include "pictures/picture_cache.h"
#include "screen/text_output.h"
#include "top_view_scene.h"
#include "topview/grid_view.h"
#include "topview/nav_view.h"
#include "topview/top_view_zoom.h"

using namespace kzx7;

namespace {

struct view {
    const char* name;
    double x, y;
    unsigned long long hash;
};

const view views[] = {
    {"middle", 25, 25, 0x55855572f113b176ull},           {"top_left_corner", 0, 0, 0x2878367bab16cd55ull},
    {"bottom_right", 49.7, 48.2, 0x89257d714095d793ull}, {"beside_the_grid", -3, 25, 0xf00e652b9ddb3d80ull},
    {"below_the_grid", 25, 56, 0x9a429cc2ea22e11bull},
};

// The same with the routines that draw any zoom, at 50 pixels a cell.
void draw_zoomable_frame(BITMAP* target, level& lvl, vector center, picture_cache& pictures) {
    draw_map_2d(target, lvl.grid, center, 0.0, pictures, top_cell_pixels);
    swarden first;
    first.pos = vector(25, 25, 0);
    draw_combatant_2d(target, first, center, top_cell_pixels);
    for (const object& o : lvl.objects)
        if (o.tex >= 0) draw_object_2d(target, o, center, pictures, top_cell_pixels);
    draw_navs(target, lvl.navs, lvl.nav_count, center, nav_block_size, top_cell_pixels);
}

void draw_frame(BITMAP* target, level& lvl, vector center, picture_cache& pictures) {
    draw_map_2d(target, lvl.grid, center, 0.0, pictures);
    swarden first;
    first.pos = vector(25, 25, 0);
    first.draw_2d(target, lvl.grid, center, 0.0);
    for (object& o : lvl.objects)
        if (o.tex >= 0) o.draw_2d(target, lvl.grid, center, 0.0, pictures);
    draw_navs(target, lvl.navs, lvl.nav_count, center);
}

TEST(TopViewGolden, FramesAtTheDefaultScale) {
    start_headless_allegro();
    set_text_mode(-1);
    auto lvl = top_view_scene();
    BITMAP* target = make_bitmap();
    for (const view& v : views) {
        clear_to_color(target, 0);
        draw_frame(target, *lvl, vector(v.x, v.y, 0), project_pictures());
        save_for_review(target, std::string("top_view_") + v.name);
        const unsigned long long got = pixel_hash(target);
        EXPECT_EQ(got, v.hash) << v.name << ": got 0x" << std::hex << got << "ull";
        clear_to_color(target, 0);
        draw_zoomable_frame(target, *lvl, vector(v.x, v.y, 0), project_pictures());
        EXPECT_EQ(pixel_hash(target), v.hash) << v.name << ", drawn by the routines of every zoom";
    }
    destroy_bitmap(target);
}

}  // namespace
