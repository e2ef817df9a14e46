// What the editor reads of the keyboard and the mouse, through one small
// reader that every handler is given. The program's reader reads Allegro's
// key[], mouse_x, mouse_y, mouse_b and mouse_z at the moment of each
// question, as the frame loop always has: nothing is copied once a frame,
// so a key or button that goes down during a frame acts from the first
// question after it. A test gives a reader of its own values. Only this
// reader and the key table know key codes; handlers ask for actions.
#pragma once

#include "editor/key_mute.h"
#include "editor/key_table.h"
#include "screen/frame_scale.h"

namespace kzx7 {

struct editor_input {
    const volatile char* keys;  // indexed by key code: non-zero while the key is down
    const volatile int* x;      // the pointer in the window
    const volatile int* y;
    const volatile int* buttons;  // bit 1 the left button, bit 2 the right one
    const volatile int* wheel;    // the wheel's position, for a zoom; no action reads it yet
};

// The reader of Allegro's input globals.
editor_input allegro_input();

inline bool ctrl_held(const editor_input& in) { return in.keys[KEY_LCONTROL] || in.keys[KEY_RCONTROL]; }

// Any of the action's keys is down, and not muted (key_mute.h). A letter
// counts with Ctrl held only for a Ctrl chord, and without it only for a
// plain key.
inline bool held(const editor_input& in, editor_action action) {
    const action_keys& a = keys_of(action);
    for (int k : a.keys) {
        if (!k || !in.keys[k] || key_muted(k)) continue;
        if (letter_key(k) && a.ctrl_chord != ctrl_held(in)) continue;
        return true;
    }
    return false;
}

// Any of the action's mouse buttons is down.
inline bool button_held(const editor_input& in, editor_action action) {
    return (*in.buttons & keys_of(action).buttons) != 0;
}

// The left or the right button is down.
inline bool edit_button_held(const editor_input& in) {
    return button_held(in, editor_action::left_button) || button_held(in, editor_action::right_button);
}

// The pointer in the frame's pixels: a window that shows the frame N
// times as large reports N window pixels for each (frame_scale.h).
// Enter is down: the windows' Enter, which no binding of the key table takes.
inline bool enter_held(const editor_input& in) { return in.keys[KEY_ENTER] != 0; }

inline int pointer_x(const editor_input& in) { return frame_pixel_of(*in.x); }
inline int pointer_y(const editor_input& in) { return frame_pixel_of(*in.y); }

}  // namespace kzx7
