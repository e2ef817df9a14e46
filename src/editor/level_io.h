// Saving (F2) and loading (F3) the level in the editor's level file
// ("kzx7.map" in the working directory unless the command line names
// another), once in every frame in which the key is down. A failed save
// leaves the old file as it was; a failed load leaves the level as it was.
// Either failure is reported with one line on stderr and a notice on the
// screen; a success makes the level count as saved.
#pragma once

#include <string>

#include "editor/editor_input.h"
#include "editor/level_document.h"
#include "editor/notice.h"

namespace kzx7 {

// Read once a frame, after the mouse: the save key saves, then the load key
// loads. True when a load succeeded.
bool handle_file_keys(level_document& d, notice_line& notice, const editor_input& in);

// Each returns true on success; on failure reports on stderr (a failure
// repeated frame after frame while the key is held is reported once).
bool save_editor_level(level_document& d, notice_line& notice, const std::string& path);
// `why`, when given, receives the reason of a failed load, and the caller
// reports it instead of this function.
bool load_editor_level(level_document& d, notice_line& notice, const std::string& path, std::string* why = nullptr);

}  // namespace kzx7
