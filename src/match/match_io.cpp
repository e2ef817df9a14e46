/*
 * Keeps three replaceable hooks for the match's full-screen code: the drawing target, the key poll
 * and the sound player. Each setter returns the old value so a caller can put it back, and the
 * loops reach them only through match_display, poll_match_keys and play_match_sound.
 */
#include "match/match_io.h"

#include <allegro.h>

#include "model/datafile_items.h"

namespace kzx7 {

DATAFILE* soundsd = nullptr;

namespace {
BITMAP* display_override = nullptr;
match_key_poll key_poll = default_match_key_poll;
match_sound_player sound_player = play_sound_item;
}  // namespace

BITMAP* match_display() { return display_override ? display_override : screen; }

BITMAP* set_match_display(BITMAP* target) {
    BITMAP* old = display_override;
    display_override = target;
    return old;
}

void default_match_key_poll() {
    if (keyboard_needs_poll()) poll_keyboard();
    rest(1);
}

match_key_poll set_match_key_poll(match_key_poll poll) {
    match_key_poll old = key_poll;
    // Null falls back to the default, so key_poll is never null and poll_match_keys calls it
    // without a check.
    key_poll = poll ? poll : default_match_key_poll;
    return old;
}

void poll_match_keys() { key_poll(); }

void play_sound_item(int item) {
    // While soundsd is still nullptr, item_sample finds nothing and no sound plays.
    SAMPLE* s = item_sample(soundsd, item);
    if (s) play_sample(s, 200, 128, 1000, 0);
}

match_sound_player set_match_sound_player(match_sound_player player) {
    match_sound_player old = sound_player;
    sound_player = player ? player : play_sound_item;
    return old;
}

void play_match_sound(int item) { sound_player(item); }

}  // namespace kzx7
