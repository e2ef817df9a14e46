/*
 * Measures each frame as the steady-clock gap since the previous call, with negative gaps clamped
 * to zero.
 */
#include "kzx7view/frame_clock.h"

frame_clock start_frame_clock(std::chrono::steady_clock::time_point now) { return frame_clock{now}; }

double next_frame_seconds(frame_clock& c, std::chrono::steady_clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now - c.last).count();
    c.last = now;
    return seconds > 0 ? seconds : 0;
}
