// Whether the level differs from what was last saved or loaded (or, when
// neither happened, from the start-up level): compared as the level file
// text it would be saved as, so only what the file holds counts.
#pragma once

#include <string>

#include "editor/level_document.h"

namespace kzx7 {

// After a successful save or load, and at start-up.
void remember_level_as_saved(level_document& d);
// The same when the caller has just built the level's text (a save).
void remember_level_as_saved(level_document& d, std::string text);
bool level_has_unsaved_changes(const level_document& d);

// The level as it stands, with its world settings, is where editing
// starts: the history is empty and the level counts as saved.
void start_editing(level_document& d);

}  // namespace kzx7
