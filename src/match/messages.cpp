/*
 * Keeps one message and its remaining time: makemess replaces both, and drawmess, called once a
 * frame, shows the message and counts it down.
 */
#include "match/messages.h"

#include <allegro.h>

#include <cstring>

#include "screen/text_output.h"
#include "model/world.h"

namespace kzx7 {

char messchar[message_length + 1] = "";
double messtime = 0.0;

void makemess(const char* text, double time) {
    // strncpy adds no terminator when the text has 48 or more characters, so one is written below.
    std::strncpy(messchar, text, message_length);
    messchar[message_length] = '\0';
    messtime = time;
}

bool drawmess(BITMAP* target, double dt) {
    if (!(messtime > 0)) return false;
    text_centre_at(target, messchar, screen_x / 2, 50, Cwhite);
    messtime -= dt;
    return true;
}

}  // namespace kzx7
