#include "editor/unsaved_changes.h"

#include "levelfile/level_writer.h"

void remember_level_as_saved(editor_state& s) { s.saved_text = level_text(s.lvl, level_settings::from_globals()); }

bool level_has_unsaved_changes(const editor_state& s) {
    return level_text(s.lvl, level_settings::from_globals()) != s.saved_text;
}
