// The scaled window's pieces without a display: the scale a desktop gets,
// the options that ask for one, the frame shown N times as large, and the
// pointer read back in frame pixels.
#include "screen/frame_scale.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "headless.h"
#include "screen/screen_options.h"

using namespace kzx7;

namespace {

// Puts the scale back to 1 after each test, since a later test that relies on the default scale,
// such as the plain-blit one, expects 1.
struct ScaleReset : ::testing::Test {
    void SetUp() override { start_headless_allegro(); }
    void TearDown() override { set_frame_scale(1); }
};

// A frame whose every pixel differs from its neighbours.
BITMAP* patterned_frame() {
    BITMAP* f = make_bitmap();
    // Values run 1..251, so neither 0 nor the 255 used as an untouched background ever appears; a
    // step in x adds 7 and a step in y adds 13, mod 251.
    for (int y = 0; y < f->h; y++)
        for (int x = 0; x < f->w; x++) f->line[y][x] = static_cast<unsigned char>(1 + (x * 7 + y * 13) % 251);
    return f;
}

}  // namespace

TEST(FrameScale, DesktopGetsTheLargestScaleThatLeavesATenth) {
    struct row {
        int w, h, scale;
    };
    // Scale n needs 0.9 of the desktop to hold 640n x 480n: 1920 x 1080 gives 1728 x 972, room for
    // 1280 x 960 but not 1920 x 1440, so 2; sizes of zero or below give 1.
    const row rows[] = {
        {640, 480, 1},   {1280, 1024, 1}, {1920, 1080, 2}, {1920, 1440, 2},
        {2560, 1440, 2}, {3840, 2160, 4}, {7680, 4320, 4},  // never above the largest --scale
        {1423, 1067, 2}, {1422, 1067, 1}, {1423, 1066, 1},  // 0.9 W >= 1280 and 0.9 H >= 960 exactly
        {0, 0, 1},       {-5, 900, 1},
    };
    for (const row& r : rows) EXPECT_EQ(frame_scale_for_desktop(r.w, r.h), r.scale) << r.w << " x " << r.h;
}

TEST(FrameScale, OptionsAreTakenOutOfTheArguments) {
    struct row {
        std::vector<std::string> in;
        bool full_screen;
        int scale;
        bool refused;
        std::vector<std::string> left;
    };
    // Each row holds the words given, the full-screen flag and scale expected (0 when none is
    // accepted), whether a problem is reported, and the words left. Refused values are still taken
    // out, the last --scale wins, and nothing after -- is read.
    const std::vector<row> rows = {
        {{"p", "level.map"}, false, 0, false, {"p", "level.map"}},
        {{"p", "--scale", "2", "level.map"}, false, 2, false, {"p", "level.map"}},
        {{"p", "--scale=4"}, false, 4, false, {"p"}},
        {{"p", "--scale", "3", "--fullscreen", "--scale", "1"}, true, 1, false, {"p"}},
        {{"p", "--", "--scale", "2"}, false, 0, false, {"p", "--", "--scale", "2"}},
        {{"p", "--scale", "5"}, false, 0, true, {"p"}},
        {{"p", "--scale=0"}, false, 0, true, {"p"}},
        {{"p", "--scale", "02"}, false, 0, true, {"p"}},
        {{"p", "--scale=-1"}, false, 0, true, {"p"}},
        {{"p", "--scale="}, false, 0, true, {"p"}},
        {{"p", "--scale"}, false, 0, true, {"p"}},
    };
    for (const row& r : rows) {
        std::vector<std::string> words = r.in;
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        // argc goes in as the word count and comes back as the count left, so the words kept are
        // argv[0..argc) and argv[argc] must again be the null terminator.
        int argc = static_cast<int>(words.size());
        const screen_options o = take_screen_options(argc, argv.data());
        const std::string what = testing::PrintToString(r.in);
        EXPECT_EQ(o.full_screen, r.full_screen) << what;
        EXPECT_EQ(o.scale, r.scale) << what;
        EXPECT_EQ(!o.problem.empty(), r.refused) << what << ": " << o.problem;
        std::vector<std::string> left(argv.begin(), argv.begin() + argc);
        EXPECT_EQ(left, r.left) << what;
        EXPECT_EQ(argv[argc], nullptr) << what;
    }
}

TEST_F(ScaleReset, EachFramePixelBecomesAWholeSquare) {
    BITMAP* frame = patterned_frame();
    for (int n = 2; n <= largest_frame_scale; n++) {
        BITMAP* shown = make_bitmap(640 * n + 3, 480 * n + 2);
        clear_to_color(shown, 255);
        present_frame(frame, shown, n);
        int wrong = 0;
        for (int y = 0; y < shown->h; y++)
            for (int x = 0; x < shown->w; x++) {
                const bool on_frame = x < 640 * n && y < 480 * n;
                // The expected pixel is the frame's at (x / n, y / n): at scale 3, shown (5, 7)
                // comes from frame (1, 2); the 3 extra columns and 2 extra rows must keep 255.
                const int expected = on_frame ? frame->line[y / n][x / n] : 255;
                wrong += shown->line[y][x] != expected;
            }
        EXPECT_EQ(wrong, 0) << "scale " << n << ": the frame's squares, nothing beyond them";
        destroy_bitmap(shown);
    }
    destroy_bitmap(frame);
}

TEST_F(ScaleReset, ScaleOneIsThePlainBlitAndASmallTargetGetsWholeSquaresOnly) {
    BITMAP* frame = patterned_frame();
    BITMAP* shown = make_bitmap();
    BITMAP* blitted = make_bitmap();
    present_frame(frame, shown);  // frame_scale() is 1 until a larger window is opened
    blit(frame, blitted, 0, 0, 0, 0, 640, 480);
    EXPECT_TRUE(same_pixels(shown, blitted));

    // 101 x 51 at scale 2: columns 0..49 and rows 0..24 of the frame; the
    // last column and row of the target are half a square and stay.
    BITMAP* small = make_bitmap(101, 51);
    clear_to_color(small, 255);
    present_frame(frame, small, 2);
    // Of 101 x 51, only 50 x 25 whole squares fit, so the last drawn pixel (99, 49) is frame (49,
    // 24), and column 100 (51 pixels) and row 50 (101 pixels) stay 255.
    EXPECT_EQ(small->line[49][99], frame->line[24][49]);
    EXPECT_EQ(count_colour(small, 100, 0, 100, 50, 255), 51);
    EXPECT_EQ(count_colour(small, 0, 50, 100, 50, 255), 101);
    destroy_bitmap(small);
    destroy_bitmap(blitted);
    destroy_bitmap(shown);
    destroy_bitmap(frame);
}

TEST_F(ScaleReset, PointerIsReadInFramePixels) {
    struct row {
        int scale, window, frame;
    };
    // Division rounds down, not toward zero: at scale 3, window -4 gives -2, and at scale 2, -1
    // gives -1.
    const row rows[] = {{1, 0, 0},      {1, 639, 639},  {2, 0, 0},      {2, 1, 0},   {2, 2, 1},
                        {2, 1279, 639}, {3, 1919, 639}, {4, 2559, 639}, {2, -1, -1}, {3, -4, -2}};
    for (const row& r : rows) {
        set_frame_scale(r.scale);
        EXPECT_EQ(frame_pixel_of(r.window), r.frame) << "scale " << r.scale << ", pixel " << r.window;
        // The pointer readers take Allegro's mouse_x and mouse_y, so setting them checks the same
        // mapping as frame_pixel_of.
        mouse_x = r.window;
        mouse_y = r.window;
        EXPECT_EQ(frame_mouse_x(), r.frame);
        EXPECT_EQ(frame_mouse_y(), r.frame);
    }
    // Out-of-range scales are clamped: 9 is lowered to largest_frame_scale and 0 is raised to 1.
    set_frame_scale(9);
    EXPECT_EQ(frame_scale(), largest_frame_scale);
    set_frame_scale(0);
    EXPECT_EQ(frame_scale(), 1);
}
