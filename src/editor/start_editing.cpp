// Starting to edit a level: a new editor state, and every level it takes
// in later, begins with an empty history and counts as saved. Kept apart
// from editor_state.cpp because it needs what unsaved_changes.h knows,
// which itself builds on the editor state.
#include "editor/editor_state.h"
#include "editor/unsaved_changes.h"
#include "model/datafile_items.h"

namespace kzx7 {

editor_state::editor_state(DATAFILE* data, const std::string& path)
    : textures(data), texture_total(texture_count(data)), pictures(data), level_path(path) {
    set_preset_cells(lvl);
    start_editing(*this);
}

void start_editing(editor_state& s) {
    history_start(s.history, edited(s));
    remember_level_as_saved(s);
}

}  // namespace kzx7
