/*
 * Builds the editor's start-up state: the resources from the datafile, and a document that holds
 * the preset level and is ready for editing at the given path.
 */
#include "editor/editor_state.h"

#include "editor/unsaved_changes.h"
#include "model/cell_code.h"
#include "model/datafile_items.h"

namespace kzx7 {

editor_resources::editor_resources(DATAFILE* data)
    : textures(data), texture_total(texture_count(data)), pictures(data) {}

editor_state::editor_state(DATAFILE* data, const std::string& path) : res(data) {
    doc.path = path;
    // The preset cells go in before start_editing, so the state it begins editing from already
    // holds them.
    set_preset_cells(doc.lvl);
    start_editing(doc);
}

void publish_world_settings(const level_settings& settings) { settings.apply_to_globals(); }

void set_preset_cells(level& lvl) {
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) lvl.grid[x][y] = {0, 0};
    // Two cells get texture 0 with 10 and two get texture 1 with 30; every other cell stays {0,
    // 0}.
    lvl.grid[28][25] = {texture_code(0), 10};
    lvl.grid[28][26] = {texture_code(0), 10};
    lvl.grid[28][28] = {texture_code(1), 30};
    lvl.grid[28][29] = {texture_code(1), 30};
}

}  // namespace kzx7
