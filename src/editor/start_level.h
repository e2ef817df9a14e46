// The level the editor starts with: the file named on the command line
// when it exists and loads, else the start-up level.
#pragma once

#include "editor/level_document.h"
#include "editor/notice.h"

namespace kzx7 {

// Loads d.path as F3 does, when there is something at that path, and
// takes the result as where editing starts (no undo step before it, the
// level counts as saved). When the file exists but does not load, the
// start-up level stays, and the reason goes to stderr and the failure
// notice. Returns true when the file was loaded.
bool open_start_level(level_document& d, notice_line& notice);

}  // namespace kzx7
