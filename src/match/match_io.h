// Where the match's full-screen routines (victory screens, intro) draw, how
// their waiting loops poll the keyboard, and how a sound is played. The
// game uses the defaults: the screen bitmap, Allegro's key[] array and
// play_sample. Another display, a scripted key state or a record of the
// sounds can be put in their place, which is how the loops run without a
// keyboard or a sound card.
#pragma once

#include <kzx7/kzx7_export.h>

struct BITMAP;
struct DATAFILE;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The bitmap the full-screen routines draw on: the override when one is
// set, otherwise Allegro's `screen`.
BITMAP* match_display();
// nullptr restores the screen bitmap. Returns the previous override.
BITMAP* set_match_display(BITMAP* target);

// Called once per turn of every waiting loop before it reads key[]. The
// default polls the keyboard when the driver needs it and rests a
// millisecond so the wait does not spin a core.
using match_key_poll = void (*)();
void default_match_key_poll();
// nullptr restores the default. Returns the previous poll.
match_key_poll set_match_key_poll(match_key_poll poll);
void poll_match_keys();

// Plays item `item` of the sound datafile `soundsd`.
using match_sound_player = void (*)(int item);
// The game's path: the sample at `item` of soundsd, once, at volume 200,
// centre pan, normal pitch; an item that is no sample plays nothing.
void play_sound_item(int item);
// nullptr restores play_sound_item. Returns the previous player.
match_sound_player set_match_sound_player(match_sound_player player);
void play_match_sound(int item);

// The game's second datafile, of sounds (items 51 and 52).
extern DATAFILE* soundsd;

}  // namespace kzx7
KZX7_PUBLIC_END
