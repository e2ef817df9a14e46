// Clearing a rectangle of the grid at once: removing a region (cells,
// objects and navigation points), or the cut that follows a copy_clip
// (cells and the objects standing in them).
#pragma once

#include "edit/grid_cell.h"
#include "model/level.h"

namespace kzx7 {

struct region_cleared {
    int width = 0, height = 0;  // the rectangle on the grid; 0: it missed the grid
    int objects = 0;            // objects removed
    int points = 0;             // navigation points removed
    bool last_object = false;   // the object in the last used slot was among them
};

// The rectangle between corners a and b, cut to the grid: its cells become
// open floor, the live objects whose cell lies in it go (as copy_clip
// takes them; later objects move down a slot) and, with `nav_points`, the
// navigation points whose cell lies in it (links to them then lead nowhere,
// the others are renumbered). Warp Point ends inside it that belong to
// objects outside stay where they are.
region_cleared clear_region(level& lvl, grid_cell a, grid_cell b, bool nav_points);

}  // namespace kzx7
