#include "editor/unsaved_changes.h"

#include <utility>

#include "levelfile/level_writer.h"

namespace kzx7 {

void remember_level_as_saved(editor_state& s) { s.saved_text = level_text(s.lvl, s.settings); }

void remember_level_as_saved(editor_state& s, std::string text) { s.saved_text = std::move(text); }

bool level_has_unsaved_changes(const editor_state& s) { return level_text(s.lvl, s.settings) != s.saved_text; }

}  // namespace kzx7
