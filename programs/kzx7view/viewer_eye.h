// The viewer's eye: where it stands on the grid, where it looks, and how
// the arrow keys move it without letting it into a wall.
#pragma once

#include "model/level.h"
#include "model/vector.h"
#include "model/world.h"

using namespace kzx7;

struct eye_state {
    vector pos;          // x, y on the grid; z the height offset draw_map takes
    double angle = 0.0;  // view direction in radians
};

// Half the side of the square the eye occupies: keeps the camera off wall
// faces, where a slice would fill the whole screen.
constexpr double eye_radius = 0.2;
constexpr double walk_speed = 3.0;  // cells per second
constexpr double turn_speed = 2.0;  // radians per second

// A wall cell, or no cell at all: off the grid counts as solid.
bool cell_blocks(const grid_row* grid, int x, int y);
// True when the point lies off the grid or on a wall cell (model/cell_geometry.h).
bool point_blocked(const grid_row* grid, double x, double y);
// True when the eye's square centred on (x, y) touches no blocking cell.
bool eye_fits(const grid_row* grid, double x, double y);
// The open spot nearest to `p`: `p` itself when the eye fits there, else the
// centre of the nearest cell where it fits (first in x, y order on a tie).
// A grid without any open cell gives `p` back.
vector nearest_open_spot(const grid_row* grid, vector p);
// The first live Warp In of the level, else the grid centre, moved to the
// nearest open spot.
vector start_position(const level& lvl);

// Walks `distance` (negative: backwards) along the view direction in small
// steps; a step blocked by a wall keeps whichever of its x or y part fits,
// so the eye slides along walls instead of sticking to them.
void walk_eye(eye_state& eye, const grid_row* grid, double distance);
// Turns by `radians` (positive: to the right on screen), kept in [0, 2 pi).
void turn_eye(eye_state& eye, double radians);
