// Frames per second, counted by the frame loop and taken once a second by a
// timer routine that runs beside it; the counters are therefore atomic.
#pragma once

#include <atomic>

#include <kzx7/kzx7_export.h>

struct BITMAP;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

extern std::atomic<int> FPS_tick;  // frames since the last tick
extern std::atomic<int> gameFPS;   // frames counted in the last full second

// FPS_tick = 0, gameFPS = 30, and FPS_counter every 1000 ms from the timer.
void install_FPS_counter();
// Stops the timer routine again.
void remove_FPS_counter();
// The timer routine: gameFPS = FPS_tick, FPS_tick = 0.
void FPS_counter();
// Once per frame.
void FPS_loop();
// "FPS: %d" with gameFPS at (x, y) in palette colour `colour`.
void draw_FPS(BITMAP* target, int x, int y, int colour);
// Seconds per frame at the last measured rate; 1/30 until a rate is known
// and after a second without frames.
double FPS_to_fofs();

}  // namespace kzx7
KZX7_PUBLIC_END
