// Saving (F2) and loading (F3) the level in the editor's level file
// ("kzx7.map" in the working directory unless the command line names
// another), once in every frame in which the key is down. A failed save
// leaves the old file as it was; a failed load leaves the level as it was.
// Either failure is reported with one line on stderr; a success makes the
// level count as saved.
#pragma once

#include <string>

#include "editor/editor_state.h"

namespace kzx7 {

// Read once a frame, after the mouse: KEY_F2 saves, then KEY_F3 loads. True
// when a load succeeded.
bool handle_file_keys(editor_state& s);

// Each returns true on success; on failure reports on stderr (a failure
// repeated frame after frame while the key is held is reported once).
bool save_editor_level(editor_state& s, const std::string& path);
// `why`, when given, receives the reason of a failed load, and the caller
// reports it instead of this function.
bool load_editor_level(editor_state& s, const std::string& path, std::string* why = nullptr);
// Shows `text` at the bottom of the screen for a few seconds.
void show_notice(editor_state& s, const std::string& text);

}  // namespace kzx7
