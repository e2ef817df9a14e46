// Judging a match won, by the rules of style_of_play, and the victory
// screens that hold the game until Esc.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/object.h>
#include <kzx7/model/swarden.h>

struct DATAFILE;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Examines the 8 combatants (and, in race style, the 200 object slots for
// Finishlines). When someone has won: plays the local side's winning
// (item 52) or losing (item 51) sound if sounds_on, shows the victory screen
// until Esc and returns the winner (a combatant index, or in team styles
// 0 red / 1 blue). Returns -1 while nobody has won.
int scan_for_victory(const swarden* players, const object* list, const DATAFILE* datafile, int local);

// The single winner's screen: picture, "THE WINNER IS:" and the name; waits
// for Esc and returns with Esc still held.
void do_victory(const DATAFILE* datafile, const swarden* players, int winner);
// The team's screen: team 0 red, any other blue.
void do_victory_team(const DATAFILE* datafile, int team);

}  // namespace kzx7
KZX7_PUBLIC_END
