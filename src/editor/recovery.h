// The recovery file: leaving with unsaved changes writes the level, safely,
// to FILE.recover beside the level file FILE, which is never touched then;
// and starting while FILE.recover exists says how to open it.
#pragma once

#include <string>

#include "editor/editor_state.h"

std::string recovery_path(const std::string& level_path);

// The line to print at start-up when FILE.recover exists, else "".
std::string recovery_reminder(const std::string& level_path);

// On leaving: when the level has unsaved changes, writes FILE.recover.
// Returns the line to print: where the changes went, or why they could
// not be kept; "" when there was nothing to keep.
std::string keep_unsaved_changes(const editor_state& s);
