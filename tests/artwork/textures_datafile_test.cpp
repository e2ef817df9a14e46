// The build's "textures.dat", read back by Allegro's own loader.
#include <gtest/gtest.h>

#include "headless.h"
#include "model/datafile_items.h"
#include "model/world.h"

using namespace kzx7;

namespace {

TEST(TexturesDatafile, PaletteAtItem11AndTexturesFrom13) {
    DATAFILE* data = project_textures();
    ASSERT_GE(datafile_item_count(data), 190);
    EXPECT_EQ(data[11].type, DAT_PALETTE);
    for (int item = 13; item <= 189; item++) {
        ASSERT_EQ(data[item].type, DAT_RLE_SPRITE) << "item " << item;
        RLE_SPRITE* s = static_cast<RLE_SPRITE*>(data[item].dat);
        EXPECT_EQ(s->w, 100);
        EXPECT_EQ(s->h, 100);
        EXPECT_EQ(s->color_depth, 8);
    }
    EXPECT_EQ(texture_count(data), 177);
}

TEST(TexturesDatafile, NamedColoursLookLikeTheirNames) {
    const RGB* pal = datafile_palette(project_textures());
    ASSERT_NE(pal, nullptr);
    auto is = [&](int i, int r, int g, int b) {
        EXPECT_EQ(pal[i].r, r) << i;
        EXPECT_EQ(pal[i].g, g) << i;
        EXPECT_EQ(pal[i].b, b) << i;
    };
    is(Cwhite, 63, 63, 63);
    is(Cblack, 0, 0, 0);
    is(Cblue, 0, 0, 63);
    is(Cyellow, 63, 63, 0);
    is(Cred, 63, 0, 0);
    is(Cgreen, 0, 50, 0);
    is(Cteal, 0, 48, 48);
    // Grey: equal channels, mid brightness. Brown: red over green over blue.
    EXPECT_EQ(pal[Cgrey].r, pal[Cgrey].g);
    EXPECT_EQ(pal[Cgrey].g, pal[Cgrey].b);
    EXPECT_GT(pal[Cgrey].r, 15);
    EXPECT_LT(pal[Cgrey].r, 50);
    EXPECT_GT(pal[Cbrown].r, pal[Cbrown].g);
    EXPECT_GT(pal[Cbrown].g, pal[Cbrown].b);
    // The default sky (topcolor 10) is a light blue.
    EXPECT_GT(pal[10].b, pal[10].r);
    EXPECT_GT(pal[10].b, 40);
}

// Object pictures are see-through (colour 0) around the thing they show;
// wall pictures are opaque.
TEST(TexturesDatafile, ObjectPicturesHaveSeeThroughCorners) {
    BITMAP* b = make_bitmap(100, 100);
    const int see_through[] = {16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 56, 61};
    for (int k : see_through) {
        clear_to_color(b, 29);  // an index no picture uses
        draw_rle_sprite(b, texture_picture(project_textures(), k), 0, 0);
        EXPECT_EQ(getpixel(b, 0, 0), 29) << "texture " << k;
    }
    const int walls[] = {0, 1, 2, 3, 4, 100, 176};
    for (int k : walls) {
        clear_to_color(b, 29);  // an index no picture uses
        draw_rle_sprite(b, texture_picture(project_textures(), k), 0, 0);
        EXPECT_EQ(count_colour(b, 0, 0, 99, 99, 29), 0) << "texture " << k;
    }
    destroy_bitmap(b);
}

TEST(TexturesDatafile, LookupsNeverReadPastTheItems) {
    DATAFILE* data = project_textures();
    EXPECT_EQ(texture_picture(data, -1), nullptr);
    EXPECT_EQ(texture_picture(data, 177), nullptr);
    EXPECT_EQ(texture_picture(data, 1 << 30), nullptr);
    EXPECT_EQ(item_picture(data, 11), nullptr);  // the palette is no picture
    EXPECT_EQ(item_picture(nullptr, 13), nullptr);
    EXPECT_NE(texture_picture(data, 176), nullptr);
}

}  // namespace
