// The one-line timed message at the top of the game's screen.
#pragma once

#include <kzx7/kzx7_export.h>

struct BITMAP;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int message_length = 48;

extern char messchar[message_length + 1];
extern double messtime;  // the message shows while this is above 0

// Sets the message; a text longer than 48 characters is cut to 48.
void makemess(const char* text, double time);
// While the message lasts: writes it centred at row 50 in white, lowers
// messtime by dt and returns true.
bool drawmess(BITMAP* target, double dt);

}  // namespace kzx7
KZX7_PUBLIC_END
