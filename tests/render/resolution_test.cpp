// The first-person view at another resolution: with screen_x, screen_y and
// s_movelen set for 320 x 240 (160 columns of 2 pixels), draw_map fills a
// 320 x 240 target, writes nothing beside it, and shows the walls and the
// floor the 640 x 480 frame shows, at half the size. The sun keeps its size
// in pixels (textsize), so the sky above the walls is not compared.
#include <gtest/gtest.h>

#include "headless.h"
#include "render_fixture.h"

using namespace kzx7;

namespace {

class Resolution : public RenderTest {};

TEST_F(Resolution, HalfSizeFrameIsTheFullFrameHalvedAndStaysInItsBitmap) {
    // A walled room with textured walls of two kinds and a pillar, looked
    // at across a corner; the sky has a sun.
    for (int i = 0; i < 12; i++) {
        wall(i, 0, 256 + 3);
        wall(i, 11, 256 + 3);
        wall(0, i, 256 + 40);
        wall(11, i, 256 + 40);
    }
    wall(7, 7, 256 + 60);
    moon_sun = 16;
    bottomcolor = 20;  // the floor painted too, so that every pixel is drawn
    DATAFILE* data = project_textures();
    const vector eye(3, 3, 0);
    const double angle = 0.6;
    draw_map(target, grid, eye, angle, data, sprites);

    screen_x = 320;
    screen_y = 240;
    s_movelen = 2;
    // The small frame is a sub-bitmap of a larger one whose border must stay as it is.
    constexpr int border = 8, guard = 251;
    BITMAP* outer = make_bitmap(320 + 2 * border, 240 + 2 * border);
    clear_to_color(outer, guard);
    BITMAP* small = create_sub_bitmap(outer, border, border, 320, 240);
    clear_to_color(small, guard);
    draw_map(small, grid, eye, angle, data, sprites);

    constexpr int below_sun = 96;  // the walls' tops are lower, the sun ends higher
    int border_changed = 0, unpainted = 0, same = 0, compared = 0;
    for (int y = 0; y < outer->h; y++)
        for (int x = 0; x < outer->w; x++) {
            const bool inside = x >= border && x < border + 320 && y >= border && y < border + 240;
            if (!inside && getpixel(outer, x, y) != guard) border_changed++;
        }
    for (int y = 0; y < 240; y++)
        for (int x = 0; x < 320; x++) {
            const int c = getpixel(small, x, y);
            if (c == guard) unpainted++;
            if (y < below_sun) continue;
            compared++;
            if (c == getpixel(target, 2 * x, 2 * y)) same++;
        }
    EXPECT_EQ(border_changed, 0) << "pixels written beside the 320 x 240 target";
    EXPECT_LT(unpainted, 320 * 240 / 100) << "the frame is not filled";
    // Texture columns are sampled at other places at half the size, so
    // single pixels differ; the walls and the floor stand where they stand
    // in the full frame.
    EXPECT_GT(same, compared * 9 / 10) << "the half-size frame differs from the full frame halved";
    save_for_review(small, "resolution_320x240");
    save_for_review(target, "resolution_640x480");
    destroy_bitmap(small);
    destroy_bitmap(outer);
}

}  // namespace
