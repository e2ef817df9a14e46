// Edge-trigger latches for groups of keys: a held key acts once, and while
// any key of a group is held no other key of that group acts.
#pragma once

#include <initializer_list>

#include "editor/editor_input.h"

namespace kzx7 {

// Re-arms the latch when none of the actions' keys is down, disarms it otherwise.
inline void update_latch(bool& latch, const editor_input& in, std::initializer_list<editor_action> actions) {
    latch = true;
    for (editor_action a : actions)
        if (held(in, a)) latch = false;
}

}  // namespace kzx7
