// The views' own stretch and fill against Allegro's stretch_blit,
// masked_stretch_blit and rectfill drawn into a second bitmap.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "headless.h"
#include "render/internal/fast_pixels.h"

using namespace kzx7;

namespace {

// Fixture that draws each case twice: into ours with the views' own routines and into theirs with
// Allegro, then compares the two with same_pixels. The destructor frees all three bitmaps.
struct FastPixels : ::testing::Test {
    BITMAP* source = make_bitmap(100, 100);
    BITMAP* ours = make_bitmap(300, 200);
    BITMAP* theirs = make_bitmap(300, 200);
    FastPixels() {
        // A picture with see-through pixels scattered through it.
        std::mt19937 random(7);
        for (int y = 0; y < 100; y++)
            for (int x = 0; x < 100; x++) putpixel(source, x, y, random() % 4 == 0 ? 0 : 1 + random() % 255);
    }
    ~FastPixels() override {
        destroy_bitmap(source);
        destroy_bitmap(ours);
        destroy_bitmap(theirs);
    }
    // A narrow clip keeps only 10..250 by 20..170, inclusive. Clearing both targets to 7 makes
    // pixels the draw leaves untouched compare equal too. This must run before every case, or the
    // previous case's pixels would remain.
    void clip_both(bool narrow) {
        if (narrow) {
            set_clip_rect(ours, 10, 20, 250, 170);
            set_clip_rect(theirs, 10, 20, 250, 170);
        } else {
            set_clip_rect(ours, 0, 0, 299, 199);
            set_clip_rect(theirs, 0, 0, 299, 199);
        }
        clear_to_color(ours, 7);
        clear_to_color(theirs, 7);
    }
};

TEST_F(FastPixels, StretchLikeAllegros) {
    struct area {
        int sx, sy, sw, sh, dx, dy, dw, dh;
    };
    std::vector<area> cases = {
        {0, 0, 100, 100, 10, 10, 50, 50},     {37, 0, 1, 100, 120, -30, 4, 260},  // a wall slice: one column, tall
        {0, 0, 100, 100, -40, -60, 400, 400}, {5, 7, 90, 60, 290, 190, 30, 30},   // cut by the edges
        {0, 0, 100, 100, 150, 100, 3, 2},     {96, 0, 4, 100, 60, -1048000, 4, 2097000},  // taller than any screen
        {0, 0, 100, 100, -1000000, 50, 2000000, 9},  {0, 0, 100, 100, 400, 50, 20, 20},   // wholly outside
        {0, 0, 0, 100, 10, 10, 50, 50},       {0, 0, 100, 100, 10, 10, 0, 50},        // empty
    };
    std::mt19937 random(99);
    for (int i = 0; i < 300; i++) {
        // Each source offset is picked in 0..100-size, so the source rectangle stays inside the
        // 100x100 picture; for example, sw = 30 gives sx in 0..70.
        const int sw = 1 + random() % 100, sh = 1 + random() % 100;
        cases.push_back({static_cast<int>(random() % (101 - sw)), static_cast<int>(random() % (101 - sh)), sw, sh,
                         static_cast<int>(random() % 400) - 100, static_cast<int>(random() % 300) - 100,
                         1 + static_cast<int>(random() % 500), 1 + static_cast<int>(random() % 500)});
    }
    // Every case runs four times: plain and masked, each under the full and the narrow clip.
    for (bool masked : {false, true})
        for (bool narrow : {false, true})
            for (const area& a : cases) {
                clip_both(narrow);
                stretch_pixels(source, ours, a.sx, a.sy, a.sw, a.sh, a.dx, a.dy, a.dw, a.dh, masked);
                if (masked)
                    masked_stretch_blit(source, theirs, a.sx, a.sy, a.sw, a.sh, a.dx, a.dy, a.dw, a.dh);
                else
                    stretch_blit(source, theirs, a.sx, a.sy, a.sw, a.sh, a.dx, a.dy, a.dw, a.dh);
                // The message names the failing case in full so it can be rerun alone.
                EXPECT_TRUE(same_pixels(ours, theirs)) << (masked ? "masked " : "") << (narrow ? "narrow " : "")
                                                       << a.sx << "," << a.sy << " " << a.sw << "x" << a.sh << " to "
                                                       << a.dx << "," << a.dy << " " << a.dw << "x" << a.dh;
            }
}

TEST_F(FastPixels, FillLikeRectfill) {
    // The cases include swapped corners, a single pixel, spans far off the bitmap, and the narrow
    // clip's own lower-right corner at 250,170.
    const struct {
        int x1, y1, x2, y2;
    } cases[] = {
        {10, 10, 14, 200},  {14, 200, 10, 10}, {0, 0, 299, 199},  {-50, -50, 400, 400},      {5, 5, 5, 5},
        {120, 300, 124, 0}, {310, 10, 400, 20}, {10, -30, 20, -1}, {-1000000, 3, 1000000, 3}, {250, 170, 250, 170},
    };
    for (bool narrow : {false, true})
        for (const auto& c : cases) {
            clip_both(narrow);
            // Colour 201 differs from the clear colour 7, so every filled pixel shows.
            fill_pixels(ours, c.x1, c.y1, c.x2, c.y2, 201);
            rectfill(theirs, c.x1, c.y1, c.x2, c.y2, 201);
            EXPECT_TRUE(same_pixels(ours, theirs)) << (narrow ? "narrow " : "") << c.x1 << "," << c.y1 << " "
                                                   << c.x2 << "," << c.y2;
        }
}

}  // namespace
