// The march of one ray of the first-person view: from (x0, y0) the ray
// takes steps of (sx, sy), each one added in double arithmetic, and after
// every step looks at the grid cell (nround(x), nround(y)) it stands in.
// The march ends at the first wall cell, on leaving the grid, or after
// `max_steps` steps.
//
// It gives exactly what taking the steps one by one gives, without taking
// them one by one: within one binade of a coordinate (between two powers of
// two) every position is a whole multiple of the same unit u, so adding the
// step adds the same whole number of units each time, and the position after
// k steps is known at once. The march jumps from one change of cell to the
// next.
#pragma once

#include "model/world.h"

namespace kzx7 {

struct ray_stop {
    int steps;     // the steps taken before the one that met the wall
    double x, y;   // the position after the step that met it
    int cell_x, cell_y;
};

// True when the ray meets a wall; `stop` then tells where.
bool march_ray(grid_row* grid, double x0, double y0, double sx, double sy, int max_steps, ray_stop& stop);

}  // namespace kzx7
