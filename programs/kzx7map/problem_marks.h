// The findings of a check drawn over the picture from above: a ring at the
// cell of each finding that has one, in the error or the warning colour,
// and diagonal hatching over the floor of open cells no player reaches.
#pragma once

#include <vector>

#include "check/reach.h"
#include "level_problem.h"
#include "model/level.h"
#include "model/world.h"

struct BITMAP;

constexpr int error_ring_colour = Cred;
constexpr int warning_ring_colour = Cyellow;
constexpr int unreached_hatch_colour = Cgrey;

// `picture` is the grid from above at `cell_pixels` pixels per cell (cell
// [x][y] starts at cell_pixels * (x, y)). Hatching goes only over floor
// pixels (colour 0), so objects and labels on those cells stay whole; rings
// come last, errors over warnings.
void mark_problems(BITMAP* picture, int cell_pixels, const level& lvl, const std::vector<level_problem>& problems,
                   const reach_map& reach);
