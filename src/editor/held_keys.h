// Whether an action's keys or buttons are down, as the key table binds them,
// read from Allegro's key[] and mouse_b of this frame.
#pragma once

#include <allegro.h>

#include "editor/key_mute.h"
#include "editor/key_table.h"

namespace kzx7 {

// Any of the action's keys is down, and not muted. A letter counts with
// Ctrl held only for a Ctrl chord, and without it only for a plain key.
inline bool held(editor_action action) {
    const action_keys& a = keys_of(action);
    for (int k : a.keys) {
        if (!k || !key[k] || key_muted(k)) continue;
        if (letter_key(k) && a.ctrl_chord != ctrl_held()) continue;
        return true;
    }
    return false;
}

// Any of the action's mouse buttons is down.
inline bool button_held(editor_action action) { return (mouse_b & keys_of(action).buttons) != 0; }

// The left or the right button is down.
inline bool edit_button_held() {
    return button_held(editor_action::left_button) || button_held(editor_action::right_button);
}

}  // namespace kzx7
