// What would break a match on a level that loads: objects inside walls,
// Warp Points that throw the player into a wall, navigation links through
// walls, places no player can reach, and open floor at the grid's edge.
// Each finding carries the line of the object, point or cell it is about.
#pragma once

#include <vector>

#include "file_lines.h"
#include "level_problem.h"
#include "model/level.h"
#include "reach.h"

// Every play finding, in the order: objects, navigation points, cells.
// `reach` is walk_from_warp_ins(lvl).
std::vector<level_problem> play_problems(const level& lvl, const reach_map& reach, const file_lines& lines);
