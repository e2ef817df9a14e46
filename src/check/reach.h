// Where a player can get to: from every Warp In that stands on open floor,
// walking between cells that share a side (never diagonally, never through
// a wall) and taking every Warp Point that stands on a reached cell to its
// end cell when that end is open floor.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/level.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct reach_map {
    // False when no Warp In stands on open floor of the grid: then nothing
    // was walked and `reached` says nothing.
    bool walked = false;
    bool reached[grid_size][grid_size] = {};
};

reach_map walk_from_warp_ins(const level& lvl);

// A slot the game and the editor take for an object: its picture number is 0 or more.
bool live_object(const level& lvl, int i);

}  // namespace kzx7
KZX7_PUBLIC_END
