// Saving (F2) and loading (F3) the level in the editor's level file
// ("kzx7.map" in the working directory unless the command line names
// another), once in every frame in which the key is down. A failed save
// leaves the old file as it was; a failed load leaves the level as it was.
// Either failure is reported with one line on stderr; a success makes the
// level count as saved.
#pragma once

#include <chrono>
#include <string>

#include "editor/editor_state.h"

namespace kzx7 {

// Each returns true on success; on failure reports on stderr (a failure
// repeated frame after frame while the key is held is reported once).
// `why`, when given, receives the reason of a failed save. A save to the
// level's own file takes the file as written: the change on disk is
// measured from it.
bool save_editor_level(editor_state& s, const std::string& path, std::string* why = nullptr);
// `why`, when given, receives the reason of a failed load, and the caller
// reports it instead of this function.
bool load_editor_level(editor_state& s, const std::string& path, std::string* why = nullptr);
// How long a notice shows unless a later one replaces it.
constexpr std::chrono::milliseconds notice_time{4000};
// Shows `text` at the bottom of the screen for a few seconds (a line
// break starts a second line above the first).
void show_notice(editor_state& s, const std::string& text, std::chrono::milliseconds lasting = notice_time);

}  // namespace kzx7
