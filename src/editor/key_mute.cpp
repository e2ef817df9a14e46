/*
 * Keeps a mute flag per key code: mute_held_keys and mute_letters_under_ctrl set it for keys that
 * are down, and unmute_released_keys clears it once the key is up. Key code 0 is never touched.
 */
#include "editor/key_mute.h"

namespace kzx7 {

bool muted_keys[KEY_MAX] = {};

void mute_held_keys(const volatile char* keys) {
    for (int k = 1; k < KEY_MAX; k++)
        if (keys[k]) muted_keys[k] = true;
}

void unmute_released_keys(const volatile char* keys) {
    for (int k = 1; k < KEY_MAX; k++)
        if (!keys[k]) muted_keys[k] = false;
}

void mute_letters_under_ctrl(const volatile char* keys) {
    // With neither Ctrl key down nothing is muted.
    if (!keys[KEY_LCONTROL] && !keys[KEY_RCONTROL]) return;
    for (int k = KEY_A; k <= KEY_Z; k++)
        if (keys[k]) muted_keys[k] = true;
}

}  // namespace kzx7
