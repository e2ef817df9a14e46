/*
 * Exercises the message line and the frame counter through the globals they share. makemess stores
 * the text and a time in messchar and messtime, and drawmess draws the text centred and spends the
 * frame time it is given. FPS_loop counts frames in FPS_tick, and each FPS_counter call moves that
 * count into gameFPS. The tests reset these globals themselves because they persist between tests.
 */
#include <gtest/gtest.h>

#include <allegro.h>

#include <string>
#include <thread>

#include "headless.h"
#include "match/fps_counter.h"
#include "match/messages.h"
#include "screen/text_output.h"
#include "model/world.h"

using namespace kzx7;

TEST(Messages, DrawnWhileTheTimeLasts) {
    start_headless_allegro();
    set_text_mode(-1);
    BITMAP* want = make_bitmap();
    text_centre_at(want, "Double Kill!", 320, 50, Cwhite);

    makemess("Double Kill!", 2.0);
    // A 2.0-second message at 0.5 per call lasts exactly four calls. The fifth call finds messtime
    // at 0 and draws nothing.
    for (int call = 1; call <= 4; call++) {
        BITMAP* b = make_bitmap();
        EXPECT_TRUE(drawmess(b, 0.5)) << call;
        EXPECT_TRUE(same_pixels(b, want)) << call;
        destroy_bitmap(b);
    }
    EXPECT_DOUBLE_EQ(messtime, 0.0);
    BITMAP* b = make_bitmap();
    EXPECT_FALSE(drawmess(b, 0.5));
    EXPECT_EQ(count_colour(b, 0, 0, 639, 479, 0), 640 * 480);

    // A message made with no time left, zero or negative, is never drawn, and drawmess leaves its
    // messtime unchanged.
    for (double t : {0.0, -1.0}) {
        makemess("never", t);
        EXPECT_FALSE(drawmess(b, 0.1)) << t;
        EXPECT_DOUBLE_EQ(messtime, t);
    }
    EXPECT_EQ(count_colour(b, 0, 0, 639, 479, 0), 640 * 480);
    destroy_bitmap(b);
    destroy_bitmap(want);
}

TEST(Messages, LongTextIsCutTo48Characters) {
    const std::string longer(60, 'x');
    // messchar keeps at most 48 characters, here the 47 a's and the b. Shorter text, including the
    // empty string, is kept whole.
    makemess((std::string(47, 'a') + "bcdef" + longer).c_str(), 1.0);
    EXPECT_EQ(std::string(messchar), std::string(47, 'a') + "b");
    makemess("short", 1.0);
    EXPECT_STREQ(messchar, "short");
    makemess("", 1.0);
    EXPECT_STREQ(messchar, "");
}

TEST(FrameCounter, RateFromTicksAndFrameTime) {
    // Headless there is no timer driver: the test makes the ticks itself
    // (the installed timer runs in the end-to-end test on a real display).
    start_headless_allegro();
    FPS_tick = 0;
    gameFPS = 0;
    // While gameFPS is 0 the frame length falls back to 1/30 second, so movement still advances.
    EXPECT_DOUBLE_EQ(FPS_to_fofs(), 1.0 / 30) << "before the first tick";

    for (int i = 0; i < 45; i++) FPS_loop();
    EXPECT_EQ(FPS_tick.load(), 45);
    // FPS_counter takes the ticks as the rate and sets FPS_tick back to 0: 45 frames give 45 and a
    // frame length of 1/45.
    FPS_counter();
    EXPECT_EQ(gameFPS.load(), 45);
    EXPECT_EQ(FPS_tick.load(), 0);
    EXPECT_DOUBLE_EQ(FPS_to_fofs(), 1.0 / 45);

    // A second without frames: the rate is 0 but a frame still has a length.
    FPS_counter();
    EXPECT_EQ(gameFPS.load(), 0);
    EXPECT_DOUBLE_EQ(FPS_to_fofs(), 1.0 / 30);

    BITMAP* b = make_bitmap();
    BITMAP* want = make_bitmap();
    set_text_mode(-1);
    for (int i = 0; i < 61; i++) FPS_loop();
    FPS_counter();
    draw_FPS(b, 10, 20, Cyellow);
    text_at(want, "FPS: 61", 10, 20, Cyellow);
    EXPECT_TRUE(same_pixels(b, want));
    destroy_bitmap(b);
    destroy_bitmap(want);
}

TEST(FrameCounter, NoFrameIsLostBetweenLoopAndTick) {
    FPS_tick = 0;
    gameFPS = 0;
    constexpr int frames = 200000;
    long long taken = 0;
    std::thread loop([] {
        for (int i = 0; i < frames; i++) FPS_loop();
    });
    // The counter runs concurrently with the frame loop. Adding up every rate read must give each
    // frame exactly once, so a frame counted while FPS_counter runs has to land either in that
    // reading or in the next one.
    for (int i = 0; i < 2000; i++) {
        FPS_counter();
        taken += gameFPS.load();
    }
    loop.join();
    // A last counter call collects the frames counted after the final reading.
    FPS_counter();
    taken += gameFPS.load();
    EXPECT_EQ(taken, frames);
}
