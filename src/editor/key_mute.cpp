#include "editor/key_mute.h"

namespace kzx7 {

bool muted_keys[KEY_MAX] = {};

void mute_held_keys() {
    for (int k = 1; k < KEY_MAX; k++)
        if (key[k]) muted_keys[k] = true;
}

void unmute_released_keys() {
    for (int k = 1; k < KEY_MAX; k++)
        if (!key[k]) muted_keys[k] = false;
}

void mute_letters_under_ctrl() {
    if (!ctrl_held()) return;
    for (int k = KEY_A; k <= KEY_Z; k++)
        if (key[k]) muted_keys[k] = true;
}

}  // namespace kzx7
