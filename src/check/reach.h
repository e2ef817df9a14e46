// Where a player can get to: from every Warp In that stands on open floor,
// walking between cells that share a side (never diagonally, never through
// a wall) and taking every Warp Point that stands on a reached cell to its
// end cell when that end is open floor.
#pragma once

#include "model/level.h"

#pragma GCC visibility push(default)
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
#pragma GCC visibility pop
