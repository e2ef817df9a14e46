// The level grid seen from above: the 12 x 8 cells around the view centre,
// top_cell_pixels to a cell, each wall with its texture and its height label.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/vector.h>
#include <kzx7/model/world.h>

struct BITMAP;
struct DATAFILE;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct picture_cache;

// Draws into `target`, the pictures from `textures` (texture k is item
// 13 + k), unpacked for this call only; `angle` is not used. Always true.
bool draw_map_2d(BITMAP* target, grid_row* grid, vector view_center, double angle, DATAFILE* textures);
// The same, with the pictures from `pictures`, which keeps them unpacked
// from one frame to the next: the call for drawing many frames.
bool draw_map_2d(BITMAP* target, grid_row* grid, vector view_center, double angle, picture_cache& pictures);

}  // namespace kzx7
KZX7_PUBLIC_END
