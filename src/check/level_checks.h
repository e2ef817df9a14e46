// What is wrong or suspicious in a loaded level itself, whatever file it
// came from: textures the datafile lacks, flat-colour and bad cell codes,
// objects of no known kind or off the grid, Warp Point ends, shooters'
// weapons, the finish line's checkpoints, navigation links, and Warp Ins.
// What breaks the level is an error, what is legal but likely a mistake a
// warning.
#pragma once

#include <vector>

#include <kzx7/check/finding.h>
#include <kzx7/kzx7_export.h>
#include <kzx7/model/level.h>
#include <kzx7/model/level_settings.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// How many texture numbers the datafile holds; unknown when no datafile
// was loaded, and then no texture number is checked.
constexpr int textures_unknown = -1;

// In the order: the settings, the cells (grid order), the objects (slot
// order, then whether any is a Warp In), the navigation points.
std::vector<level_finding> level_findings(const level& lvl, const level_settings& settings, int textures_held);

}  // namespace kzx7
KZX7_PUBLIC_END
