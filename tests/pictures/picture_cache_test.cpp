// The picture cache against pictures unpacked and stretched on the spot,
// for the texture size the views read and for others.
#include <gtest/gtest.h>

#include "headless.h"
#include "model/datafile_items.h"
#include "model/world.h"
#include "pictures/picture_cache.h"

using namespace kzx7;

namespace {

// Texture k as the views used to unpack it: a side x side square cleared to
// colour 0 with the picture drawn at its corner.
BITMAP* unpacked(int k, int side) {
    BITMAP* b = make_bitmap(side, side);
    draw_rle_sprite(b, texture_picture(project_textures(), k), 0, 0);
    return b;
}

BITMAP* stretched(BITMAP* square, int corner, int cell = 50) {
    BITMAP* b = make_bitmap(cell, cell);
    stretch_blit(square, b, 0, 0, corner, corner, 0, 0, cell, cell);
    return b;
}

TEST(PictureCache, CopiesMatchThePicturesUnpackedOnTheSpot) {
    const int saved_textsize = textsize, saved_spritesize = spritesize;
    picture_cache pictures(project_textures());
    const struct {
        int textsize, spritesize;
    } sizes[] = {{100, 100}, {64, 100}, {150, 40}, {100, 70}};
    for (const auto& size : sizes) {
        textsize = size.textsize;
        spritesize = size.spritesize;
        for (int k : {0, 17, 26, 72}) {
            SCOPED_TRACE(testing::Message() << "texture " << k << " textsize " << size.textsize << " spritesize "
                                            << size.spritesize);
            BITMAP* square = unpacked(k, textsize);
            BITMAP* small = stretched(square, textsize);
            BITMAP* marker = stretched(square, std::min(textsize, spritesize));
            EXPECT_TRUE(same_pixels(square_picture(pictures, k), square));
            EXPECT_TRUE(same_pixels(small_picture(pictures, k), small));
            EXPECT_TRUE(same_pixels(small_marker_picture(pictures, k), marker));
            // The copies of the other zooms, made the same way at their size.
            EXPECT_EQ(zoomed_picture(pictures, k, 50), small_picture(pictures, k));
            EXPECT_EQ(zoomed_marker_picture(pictures, k, 50), small_marker_picture(pictures, k));
            for (int cell : {25, 9}) {
                BITMAP* zoomed = stretched(square, textsize, cell);
                BITMAP* zoomed_marker = stretched(square, std::min(textsize, spritesize), cell);
                EXPECT_TRUE(same_pixels(zoomed_picture(pictures, k, cell), zoomed)) << cell;
                EXPECT_TRUE(same_pixels(zoomed_marker_picture(pictures, k, cell), zoomed_marker)) << cell;
                EXPECT_EQ(zoomed_picture(pictures, k, cell), zoomed_picture(pictures, k, cell)) << "made once";
                destroy_bitmap(zoomed);
                destroy_bitmap(zoomed_marker);
            }
            EXPECT_EQ(zoomed_picture(pictures, k, 30), nullptr) << "30 pixels is no zoom";
            BITMAP* full = full_picture(pictures, k);
            RLE_SPRITE* rle = texture_picture(project_textures(), k);
            ASSERT_TRUE(full);
            EXPECT_EQ(full->w, rle->w);
            EXPECT_EQ(full->h, rle->h);
            destroy_bitmap(square);
            destroy_bitmap(small);
            destroy_bitmap(marker);
        }
    }
    // Each picture was unpacked once, whatever the sizes asked for.
    EXPECT_EQ(pictures.unpacks, 4);
    textsize = saved_textsize;
    spritesize = saved_spritesize;
}

TEST(PictureCache, NumbersThatNameNoPictureGiveNothing) {
    picture_cache pictures(project_textures());
    const int count = texture_count(project_textures());
    for (int k : {-1, count, 1000000, -2147483647 - 1}) {
        EXPECT_EQ(full_picture(pictures, k), nullptr) << k;
        EXPECT_EQ(square_picture(pictures, k), nullptr) << k;
        EXPECT_EQ(small_picture(pictures, k), nullptr) << k;
        EXPECT_EQ(small_marker_picture(pictures, k), nullptr) << k;
        EXPECT_EQ(zoomed_picture(pictures, k, 9), nullptr) << k;
        EXPECT_EQ(zoomed_marker_picture(pictures, k, 25), nullptr) << k;
    }
    picture_cache none(nullptr);
    EXPECT_EQ(square_picture(none, 0), nullptr);
    EXPECT_EQ(pictures.unpacks + none.unpacks, 0);
}

// The memory it reports: what its bitmaps hold, each counted once.
TEST(PictureCache, BytesHeld) {
    picture_cache pictures(project_textures());
    const size_t empty = picture_cache_bytes(pictures);
    small_marker_picture(pictures, 3);  // unpacks 3, makes its small copy, shares it as the marker
    const size_t one = picture_cache_bytes(pictures);
    EXPECT_EQ(one - empty, 2 * sizeof(BITMAP) + 100 * sizeof(unsigned char*) + 100 * 100 + 50 * sizeof(unsigned char*) +
                               50 * 50);
    zoomed_marker_picture(pictures, 3, 9);  // the 9-pixel copy, shared as the marker too
    EXPECT_EQ(picture_cache_bytes(pictures) - one, sizeof(BITMAP) + 9 * sizeof(unsigned char*) + 9 * 9);
}

}  // namespace
