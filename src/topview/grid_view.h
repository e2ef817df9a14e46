// The level grid seen from above: the 12 x 8 cells around the view centre,
// top_cell_pixels to a cell, each wall with its texture and its height label.
#pragma once

#include "model/vector.h"
#include "model/world.h"

struct BITMAP;
struct DATAFILE;

// Draws into `target`; `angle` is not used. Always true.
bool draw_map_2d(BITMAP* target, grid_row* grid, vector view_center, double angle, DATAFILE* textures);

// How many times draw_map_2d has unpacked a texture into its scratch bitmap
// since the program started (the one-entry cache's misses).
extern long grid_view_unpacks;
