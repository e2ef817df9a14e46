// Whether anything happened at the keyboard or the mouse, so that a frame
// loop can rest instead of drawing a frame nobody would see change. Every
// key or button going down or up and every mouse movement counts one event
// (Allegro's input callbacks); keys and buttons still down are read from
// key[] and mouse_b.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Installs the counting callbacks; call it after install_keyboard and
// install_mouse.
void watch_input_activity();

// The events counted so far.
unsigned input_events();

// True while any key or mouse button is down.
bool anything_held();

// Decides frame by frame whether a loop must run a frame. A frame draws the
// state and then applies the input it reads; when nothing was held and no
// event came since the last frame began, that frame applied nothing, so the
// screen already shows the state and the next frame may be skipped.
struct idle_watch {
    bool frame_run = false;  // at least one frame has run
    unsigned events_at_last_frame = 0;
};

// `busy` is true while the program shows something that changes by itself
// (a timed text, something moving). True when a frame must run now; the
// watch then takes `events` as the count at the frame's start.
bool frame_needed(idle_watch& w, unsigned events, bool held, bool busy);

// How long a loop rests when no frame is needed, in milliseconds.
constexpr int idle_rest_ms = 5;

}  // namespace kzx7
KZX7_PUBLIC_END
