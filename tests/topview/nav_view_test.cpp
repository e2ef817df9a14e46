// The navigation view: rings by type, index labels, link lines and their
// order, and links that name no entry of the block.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

#include "headless.h"
#include "screen/text_output.h"
#include "model/world.h"
#include "topview/internal/line_pixels.h"
#include "topview/nav_view.h"
#include "topview/internal/ring_pixels.h"

using namespace kzx7;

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

// A link to a far point has exactly the pixels Allegro's line() draws
// between the two screen points, not a line cut at the screen's edge first.
TEST_F(NavView, FarLinksAreAllegrosOwnLines) {
    const struct {
        double x, y;  // the far point's cell
    } cases[] = {{25 + 400, 25 + 123}, {25 - 523, 25 + 77}, {25 + 31, 25 - 611}, {25 - 700, 25 - 700},
                 {25 + 9000, 25 + 1}, {25 - 3, 25 + 8000}};
    BITMAP* reference = make_bitmap();
    for (const auto& c : cases) {
        clear_navs(block.get(), nav_block_size);
        put(0, 25.3, 24.6, -1, {1});
        put(1, c.x, c.y, -1);
        clear_to_color(target, backdrop);
        draw(1);
        // Point 0 (a free entry: no ring) shows its label, then its link.
        const nav_screen_point a = nav_screen_position(block[0], view), b = nav_screen_position(block[1], view);
        clear_to_color(reference, backdrop);
        text_at(reference, "N:0", static_cast<int>(a.x) + 1, static_cast<int>(a.y) + 1, Cred);
        line(reference, static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x), static_cast<int>(b.y),
             Cgreen);
        EXPECT_TRUE(same_pixels(target, reference)) << c.x << "," << c.y;
    }
    destroy_bitmap(reference);
}

// The line itself, against line() into a second bitmap: every direction,
// ties between the axes, end points on and off the target, a clipping
// rectangle smaller than the bitmap.
TEST(LinePixels, SameAsAllegrosLine) {
    BITMAP* ours = make_bitmap(200, 150);
    BITMAP* theirs = make_bitmap(200, 150);
    const struct {
        int x1, y1, x2, y2;
    } table[] = {
        {10, 10, 190, 60},  {190, 60, 10, 10},    {10, 140, 60, 5},      {60, 5, 10, 140},   {0, 0, 149, 149},
        {149, 0, 0, 149},   {5, 5, 105, 55},      {105, 55, 5, 5},       {7, 7, 7, 7},       {3, 9, 180, 9},
        {50, -40, 50, 400}, {-500, 20, 700, 95},  {-99999, -33333, 150, 80}, {100, 70, 86421, -197531},
        {-250000, 120000, 260000, -110000}, {300, 300, 400, 400},  // wholly outside
    };
    auto compare = [&](int x1, int y1, int x2, int y2) {
        clear_to_color(ours, 0);
        clear_to_color(theirs, 0);
        draw_line_pixels(ours, x1, y1, x2, y2, 9);
        line(theirs, x1, y1, x2, y2, 9);
        return same_pixels(ours, theirs);
    };
    for (bool narrow : {false, true}) {
        if (narrow) {
            set_clip_rect(ours, 20, 15, 170, 120);
            set_clip_rect(theirs, 20, 15, 170, 120);
        }
        for (const auto& c : table) EXPECT_TRUE(compare(c.x1, c.y1, c.x2, c.y2)) << c.x1 << "," << c.y1 << " "
                                                                                  << c.x2 << "," << c.y2;
        // Pseudo-random end points up to 100 000 pixels away.
        unsigned seed = 12345;
        auto next = [&seed](int range) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 8) % (2u * range + 1)) - range + 100;
        };
        for (int i = 0; i < 200; i++) {
            const int range = i % 2 ? 300 : 100000;
            const int x1 = next(range), y1 = next(range), x2 = next(range), y2 = next(range);
            EXPECT_TRUE(compare(x1, y1, x2, y2)) << x1 << "," << y1 << " " << x2 << "," << y2;
        }
    }
    destroy_bitmap(ours);
    destroy_bitmap(theirs);
}

// End points at the ends of the int range, where line() itself cannot go:
// the pixels still follow the ideal line, one per column of the major axis.
TEST(LinePixels, EndPointsAtTheEndsOfTheIntRange) {
    BITMAP* b = make_bitmap(200, 150);
    const struct {
        int x1, y1, x2, y2;
    } cases[] = {{INT_MIN, 75, INT_MAX, 75}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {100, 70, INT_MAX, INT_MIN},
                 {INT_MAX, 0, INT_MIN, 149}};
    for (const auto& c : cases) {
        clear_to_color(b, 0);
        draw_line_pixels(b, c.x1, c.y1, c.x2, c.y2, 9);
        const double slope = (static_cast<double>(c.y2) - c.y1) / (static_cast<double>(c.x2) - c.x1);
        int drawn = 0;
        for (int x = 0; x < 200; x++)
            for (int y = 0; y < 150; y++)
                if (getpixel(b, x, y) == 9) {
                    drawn++;
                    EXPECT_LE(std::fabs(c.y1 + slope * (x - static_cast<double>(c.x1)) - y), 0.5 + 1e-6)
                        << c.x1 << "," << c.y1 << " at " << x << "," << y;
                }
        EXPECT_LE(drawn, 200) << c.x1 << "," << c.y1;
    }
    destroy_bitmap(b);
}

// Rings against circle() into a second bitmap: small and large radii, on the
// target, cut by its edges and by a clipping rectangle, and far off it.
TEST(RingPixels, SameAsAllegrosCircle) {
    BITMAP* ours = make_bitmap(200, 150);
    BITMAP* theirs = make_bitmap(200, 150);
    const struct {
        int x, y;
    } centres[] = {{100, 75}, {3, 4}, {198, 149}, {-9, 70}, {100, 158}, {30, 22}, {5000, 5000}, {-2000000, 75}};
    for (bool narrow : {false, true})
        for (int radius : {0, 1, 2, 10, 20, 64, 65})
            for (const auto& c : centres) {
                set_clip_rect(ours, narrow ? 25 : 0, narrow ? 20 : 0, narrow ? 150 : 199, narrow ? 100 : 149);
                set_clip_rect(theirs, narrow ? 25 : 0, narrow ? 20 : 0, narrow ? 150 : 199, narrow ? 100 : 149);
                clear_to_color(ours, 0);
                clear_to_color(theirs, 0);
                draw_ring(ours, c.x, c.y, radius, Cyellow);
                circle(theirs, c.x, c.y, radius, Cyellow);
                EXPECT_TRUE(same_pixels(ours, theirs)) << c.x << "," << c.y << " radius " << radius;
            }
    destroy_bitmap(ours);
    destroy_bitmap(theirs);
}
