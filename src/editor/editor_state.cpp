#include "editor/editor_state.h"

#include "model/cell_code.h"
#include "model/texture_numbers.h"

namespace kzx7 {

level_settings start_up_settings() {
    level_settings s = level_settings::from_globals();
    s.of(moon_sun) = sun_texture;
    return s;
}

void publish_world_settings(const level_settings& settings) { settings.apply_to_globals(); }

void set_preset_cells(level& lvl) {
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) lvl.grid[x][y] = {0, 0};
    lvl.grid[28][25] = {texture_code(0), 10};
    lvl.grid[28][26] = {texture_code(0), 10};
    lvl.grid[28][28] = {texture_code(1), 30};
    lvl.grid[28][29] = {texture_code(1), 30};
}

}  // namespace kzx7
