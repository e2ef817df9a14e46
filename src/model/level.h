// Everything one level holds besides its world settings (level_settings.h):
// its name, the grid, the object slots and the block of navigation points.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>
#include <kzx7/model/level_settings.h>
#include <kzx7/model/nav_point.h>
#include <kzx7/model/object.h>
#include <kzx7/model/world.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int level_object_slots = 100;
constexpr int level_name_max = 39;

struct level {
    std::string name = "None";  // at most level_name_max characters
    int header_value = 0;
    mappart grid[grid_size][grid_size];  // [x][y]
    object objects[level_object_slots];
    int object_count = 0;
    Nav_point navs[nav_block_size];
    int nav_count = 0;

    // An empty level: every cell 0/0, free object slots, navs cleared.
    level();
};

// The slot of the level's first live Warp In (tex 0 or more), or -1: where
// a player starts.
int first_live_warp_in(const level& lvl);

}  // namespace kzx7
KZX7_PUBLIC_END
