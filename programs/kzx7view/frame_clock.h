// The time each frame of the viewer's loop moves the level by: measured on
// the steady clock from one frame to the next, so walking and turning keep
// their speed whatever the frame rate, from the very first frame on.
#pragma once

#include <chrono>

struct frame_clock {
    std::chrono::steady_clock::time_point last;
};

// A clock whose first frame is measured from `now`.
frame_clock start_frame_clock(std::chrono::steady_clock::time_point now);

// Seconds since the previous frame (or the start), never negative.
double next_frame_seconds(frame_clock& c, std::chrono::steady_clock::time_point now);
