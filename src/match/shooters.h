// Level Shooters (fixed turrets of kind 2) and the general way to put a new
// object into the game's list of numofobjs slots.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/object.h>
#include <kzx7/model/vector.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Fills the first slot whose tex and holder are both negative; amount, kind,
// holder and home keep what the slot held. A full list takes nothing.
void newobject(object* list, int tex, vector pos, vector vel, int param, int weapon,
               bool with_ival, double timer, int source, double factor, bool marked);

// One pass over the list: arms unarmed Shooters and fires those that are due
// (0 < timer < 1) along a random grid axis. The game lowers the timers.
void run_shooters(object* list);

}  // namespace kzx7
KZX7_PUBLIC_END
