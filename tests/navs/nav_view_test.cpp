// The navigation view: rings by type, index labels, link lines and their
// order, and links that name no entry of the block.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "headless.h"
#include "model/text_output.h"
#include "model/world.h"
#include "topview/nav_view.h"

namespace {

constexpr int backdrop = 77;

struct NavView : ::testing::Test {
    // Exactly one block on the heap, so a read past its end is caught by
    // the address sanitizer.
    std::unique_ptr<Nav_point[]> block{new Nav_point[nav_block_size]};
    BITMAP* target = make_bitmap();
    const vector view{25, 25, 0};

    NavView() {
        set_text_mode(-1);
        clear_navs(block.get(), nav_block_size);
        clear_to_color(target, backdrop);
    }
    ~NavView() override { destroy_bitmap(target); }

    void put(int i, double x, double y, int type, std::initializer_list<int> links = {}) {
        block[i].pos = newvector(x, y, 0);
        block[i].type = type;
        int k = 0;
        for (int l : links) block[i].next[k++] = l;
    }
    void draw(int count) { draw_navs(target, block.get(), count, view); }

    // True when every pixel of the red label text at (x, y) is drawn (a red
    // ring may cross the label's box as well).
    bool label_at(const char* text, int x, int y) {
        BITMAP* ref = make_bitmap();
        clear_to_color(ref, backdrop);
        text_at(ref, text, x, y, Cred);
        bool drawn = true;
        for (int py = y; py < y + 8; py++)
            for (int px = x; px < x + text_length(font, text); px++)
                if (getpixel(ref, px, py) == Cred && getpixel(target, px, py) != Cred) drawn = false;
        destroy_bitmap(ref);
        return drawn;
    }
    int changed(int x0, int y0, int x1, int y1) {
        return (x1 - x0 + 1) * (y1 - y0 + 1) - count_colour(target, x0, y0, x1, y1, backdrop);
    }
};

TEST_F(NavView, RingColourFollowsTheTypeAndEveryCountedPointHasItsLabel) {
    const struct {
        int type, colour;  // colour -1: no ring
    } cases[] = {{0, Cred}, {1, Cyellow}, {2, Cblue}, {-1, -1}, {3, -1}, {-7, -1}};
    for (const auto& c : cases) {
        clear_to_color(target, backdrop);
        clear_navs(block.get(), nav_block_size);
        put(3, 26, 25, c.type);
        draw(4);  // points 0..2 are free and sit at (0, 0), far left of the view
        // Point 3 at (26, 25): ring around (395, 265), label at (396, 266).
        EXPECT_TRUE(label_at("N:3", 396, 266)) << "type " << c.type;
        for (auto p : {std::pair{405, 265}, {385, 265}, {395, 255}, {395, 275}}) {
            const int want = c.colour < 0 ? backdrop : c.colour;
            EXPECT_EQ(getpixel(target, p.first, p.second), want) << "type " << c.type;
        }
        EXPECT_EQ(getpixel(target, 395, 265), backdrop);
        // Nothing beyond the ring's box and the label's.
        EXPECT_EQ(changed(0, 0, 639, 254) + changed(0, 276, 639, 479), 0);
    }
}

TEST_F(NavView, CountZeroDrawsNothingAndOnlyCountedPointsAreDrawn) {
    put(0, 25, 25, 0, {1});
    put(1, 27, 25, 0, {0});
    draw(0);
    EXPECT_EQ(changed(0, 0, 639, 479), 0);
    draw(1);  // point 1 is not drawn, but point 0's link reaches it
    EXPECT_EQ(getpixel(target, 445, 265), Cgreen);
    EXPECT_EQ(count_colour(target, 446, 266, 469, 273, Cred), 0);  // no label for point 1
    EXPECT_EQ(getpixel(target, 455, 265), backdrop);               // and no ring
    EXPECT_EQ(getpixel(target, 445, 275), backdrop);
}

TEST_F(NavView, LinesRunOverRingsAndLabelsOfTheirPoint) {
    put(0, 25, 25, 0, {1});
    put(1, 26, 26, 0);
    draw(2);
    // Point 0 is at (345, 265), point 1 at (395, 315); the diagonal crosses
    // point 0's ring and label and stops short of point 1's ring (drawn later).
    for (int t = 0; t <= 35; t++) EXPECT_EQ(getpixel(target, 345 + t, 265 + t), Cgreen) << t;
}

TEST_F(NavView, FreePointBelowCountShowsLabelAndLinksButNoRing) {
    put(0, 25, 25, -1, {1});
    put(1, 25, 27, 2);
    draw(2);
    EXPECT_TRUE(label_at("N:0", 346, 266));
    EXPECT_EQ(getpixel(target, 355, 265), backdrop);  // no ring at radius 10
    EXPECT_EQ(getpixel(target, 345, 300), Cgreen);    // the vertical link down to point 1
    EXPECT_EQ(getpixel(target, 345, 375), Cblue);     // point 1's own ring
}

TEST_F(NavView, SelfLinkIsASinglePixelAtTheCentre) {
    put(0, 25, 25, 0, {0, -1, 0});
    draw(1);
    EXPECT_EQ(getpixel(target, 345, 265), Cgreen);
    EXPECT_EQ(count_colour(target, 0, 0, 639, 479, Cgreen), 1);
}

TEST_F(NavView, LinksThatNameNoEntryOfTheBlockDrawNothing) {
    put(0, 25, 25, 0);
    put(1, 26, 25, 1, {0});
    draw(2);
    BITMAP* reference = make_bitmap();
    blit(target, reference, 0, 0, 0, 0, 640, 480);

    const int bad[] = {50, 51, 1000, -2, INT_MAX, INT_MIN};
    for (int b : bad) {
        clear_to_color(target, backdrop);
        put(0, 25, 25, 0, {b, b, b, b});
        put(1, 26, 25, 1, {0, b, b, b});
        put(49, 30, 30, 2, {b, 50, -2, 1000});  // the last entry of the block
        draw(2);
        EXPECT_TRUE(same_pixels(target, reference)) << "link " << b;
        draw(nav_block_size);
        draw(nav_block_size + 20);  // a count past the block is cut to the block
    }
    destroy_bitmap(reference);
}

TEST_F(NavView, LinksToFreeOrUncountedEntriesAndFarPointsAreClipped) {
    // An entry reset by clear_navs sits at (0, 0): far up and left of the view.
    put(0, 25, 25, 0, {7, 2});
    put(2, 1.0e9, 25, 0);  // far to the right
    draw(1);
    // Towards (0, 0): from (345, 265) to (-905, -985), a diagonal to the top edge.
    EXPECT_GT(count_colour(target, 0, 0, 330, 250, Cgreen), 200);
    // Towards the far point: the horizontal line runs to the right edge.
    for (int x : {360, 500, 639}) EXPECT_EQ(getpixel(target, x, 265), Cgreen) << x;

    clear_to_color(target, backdrop);
    put(0, NAN, 1.0e300, 0, {1});
    put(1, 25, 25, 0, {0});
    draw(2);  // nothing of point 0 can show, and its link is skipped
    EXPECT_EQ(changed(0, 0, 639, 479), changed(335, 255, 639, 479));
}

}  // namespace
