// Whether the level differs from what was last saved or loaded (or, when
// neither happened, from the start-up level): compared as the level file
// text it would be saved as, so only what the file holds counts.
#pragma once

#include "editor/editor_state.h"

namespace kzx7 {

// After a successful save or load, and at start-up.
void remember_level_as_saved(editor_state& s);
// The same when the caller has just built the level's text (a save).
void remember_level_as_saved(editor_state& s, std::string text);
bool level_has_unsaved_changes(const editor_state& s);

}  // namespace kzx7
