#include "model/level.h"

level_settings level_settings::from_globals() {
    return {::topcolor, ::bottomcolor, ::moon_sun, ::ceiling_height, ::gravconst, ::skyboxtype};
}

void level_settings::apply_to_globals() const {
    ::topcolor = topcolor;
    ::bottomcolor = bottomcolor;
    ::moon_sun = moon_sun;
    ::ceiling_height = ceiling_height;
    ::gravconst = gravconst;
    ::skyboxtype = skyboxtype;
}

level::level() {
    clear_navs(navs, nav_block_size);
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) grid[x][y] = {0, 0};
}
