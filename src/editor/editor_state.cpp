#include "editor/editor_state.h"

#include "editor/unsaved_changes.h"
#include "model/cell_code.h"
#include "model/datafile_items.h"

editor_state::editor_state(DATAFILE* data, const std::string& path)
    : textures(data), texture_total(texture_count(data)), pictures(data), level_path(path) {
    set_preset_cells(lvl);
    start_editing(*this);
}

void start_editing(editor_state& s) {
    history_start(s.history, edited(s));
    remember_level_as_saved(s);
}

void set_preset_cells(level& lvl) {
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) lvl.grid[x][y] = {0, 0};
    lvl.grid[28][25] = {texture_code(0), 10};
    lvl.grid[28][26] = {texture_code(0), 10};
    lvl.grid[28][28] = {257, 30};
    lvl.grid[28][29] = {257, 30};
}
