/*
 * Measures the frame rate with two atomics: the frame loop bumps FPS_tick once per frame, and an
 * Allegro timer routine running every 1000 ms swaps it to zero and publishes the count in gameFPS.
 */
#include "match/fps_counter.h"

#include <allegro.h>

#include "screen/text_output.h"

namespace kzx7 {

std::atomic<int> FPS_tick{0};
std::atomic<int> gameFPS{0};

void install_FPS_counter() {
    FPS_tick = 0;
    gameFPS = 30;
    install_int(FPS_counter, 1000);
}

void remove_FPS_counter() { remove_int(FPS_counter); }

void FPS_counter() { gameFPS = FPS_tick.exchange(0); }

void FPS_loop() { FPS_tick.fetch_add(1); }

void draw_FPS(BITMAP* target, int x, int y, int colour) {
    textf_at(target, x, y, colour, "FPS: %d", gameFPS.load());
}

double FPS_to_fofs() {
    const int fps = gameFPS.load();
    // A rate of zero, after a second without frames, falls back to 1/30 s instead of dividing by
    // zero.
    return fps > 0 ? 1.0 / fps : 1.0 / 30;
}

}  // namespace kzx7
