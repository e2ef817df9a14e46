/*
 * Keeps the level's saved state as the level file text: saving, loading or starting stores that
 * text, and unsaved changes are a mismatch with freshly built text.
 */
#include "editor/unsaved_changes.h"

#include <utility>

#include "levelfile/level_writer.h"

namespace kzx7 {

void remember_level_as_saved(level_document& d) { d.saved_text = level_text(d.lvl, d.settings); }

void remember_level_as_saved(level_document& d, std::string text) { d.saved_text = std::move(text); }

void start_editing(level_document& d) {
    history_start(d.history, edited(d));
    remember_level_as_saved(d);
}

bool level_has_unsaved_changes(const level_document& d) { return level_text(d.lvl, d.settings) != d.saved_text; }

}  // namespace kzx7
