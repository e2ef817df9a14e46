// Edge-trigger latches for groups of keys: a held key acts once, and while
// any key of a group is held no other key of that group acts.
#pragma once

#include <allegro.h>

#include <initializer_list>

#include "editor/held_keys.h"

namespace kzx7 {

inline bool any_key_down(std::initializer_list<int> keys) {
    for (int k : keys)
        if (key[k]) return true;
    return false;
}

// Re-arms the latch when none of the group's keys is down, disarms it otherwise.
inline void update_latch(bool& latch, std::initializer_list<int> keys) { latch = !any_key_down(keys); }

// The same for a group of actions, with the keys the key table binds them
// to: any of them down disarms it, with or without Ctrl, muted or not.
inline void update_latch(bool& latch, std::initializer_list<editor_action> actions) {
    latch = true;
    for (editor_action a : actions)
        for (int k : keys_of(a).keys)
            if (k && key[k]) latch = false;
}

}  // namespace kzx7
