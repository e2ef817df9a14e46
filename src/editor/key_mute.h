// Keys that act no more until they are released: the key that closed a
// window (Enter, Esc) and the letter of a Ctrl chord (the O of Ctrl+O is
// also Nav mode's link key) do nothing else while still held.
#pragma once

#include <allegro.h>

namespace kzx7 {

extern bool muted_keys[KEY_MAX];

inline bool key_muted(int k) { return k > 0 && k < KEY_MAX && muted_keys[k]; }
inline bool letter_key(int k) { return k >= KEY_A && k <= KEY_Z; }

// `keys` is the key state the editor reads (editor_input.h), indexed by
// key code.
// Every key down now acts no more until it is released.
void mute_held_keys(const volatile char* keys);
// Keys that are up again act again; once a frame.
void unmute_released_keys(const volatile char* keys);
// While Ctrl is down, every letter down acts no more until it is released;
// at the end of a frame, after the chords have acted.
void mute_letters_under_ctrl(const volatile char* keys);

}  // namespace kzx7
