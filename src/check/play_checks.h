// What would break a match on a level that loads: objects inside walls,
// Warp Points that throw the player into a wall, navigation links through
// walls, places no player can reach, and open floor at the grid's edge.
#pragma once

#include <vector>

#include <kzx7/check/finding.h>
#include <kzx7/check/reach.h>
#include <kzx7/kzx7_export.h>
#include <kzx7/model/level.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Every play finding, in the order: objects, navigation points, cells
// (each in slot or grid order). `reach` is walk_from_warp_ins(lvl).
std::vector<level_finding> play_findings(const level& lvl, const reach_map& reach);

}  // namespace kzx7
KZX7_PUBLIC_END
