/*
 * Counts keyboard and mouse callbacks in one atomic counter; frame_needed compares that count with
 * the one from the last frame, together with held keys and a busy flag, so a loop can skip frames
 * while nothing changes.
 */
#include "screen/input_activity.h"

#include <allegro.h>

#include <atomic>

namespace kzx7 {

namespace {

// Written by Allegro's input thread, read by the frame loop.
std::atomic<unsigned> event_count{0};

void on_key_event(int) { event_count.fetch_add(1, std::memory_order_relaxed); }
END_OF_FUNCTION(on_key_event)

void on_mouse_event(int) { event_count.fetch_add(1, std::memory_order_relaxed); }
END_OF_FUNCTION(on_mouse_event)

}  // namespace

void watch_input_activity() {
    // The counter and both callbacks are locked before they are hooked in, so they are in place
    // when the first callback fires.
    LOCK_VARIABLE(event_count);
    LOCK_FUNCTION(on_key_event);
    LOCK_FUNCTION(on_mouse_event);
    keyboard_lowlevel_callback = on_key_event;
    mouse_callback = on_mouse_event;
}

unsigned input_events() { return event_count.load(std::memory_order_relaxed); }

bool anything_held() {
    if (mouse_b) return true;
    for (int k = 0; k < KEY_MAX; k++)
        if (key[k]) return true;
    return false;
}

bool frame_needed(idle_watch& w, unsigned events, bool held, bool busy) {
    // The first call always runs a frame, whatever the other arguments say.
    if (w.frame_run && !held && !busy && events == w.events_at_last_frame) return false;
    w.frame_run = true;
    w.events_at_last_frame = events;
    return true;
}

}  // namespace kzx7
