// Head-up drawing of a match: the score board and the cheese power icon.
// Both write with the built-in font in the caller's current text mode.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/swarden.h>

struct BITMAP;
struct DATAFILE;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// One row per combatant 0..count-1 with name, rank, kills and the status
// column of the current style_of_play; team styles (above 4) colour rows by
// team and add the team totals. Row `local` is green outside team styles.
void display_killz(BITMAP* target, const swarden* players, int count, int local);

// While countdown is above 0: lowers it by dt, draws the icon (RLE sprite at
// `item` of `datafile`) near the bottom centre and returns true.
bool drawcheesep(BITMAP* target, double& countdown, int item, const DATAFILE* datafile, double dt);

}  // namespace kzx7
KZX7_PUBLIC_END
