// Taking a recovery file back from inside the editor (Ctrl+R): the newest
// of the user's own recoveries of the level (by modification time) comes
// into the editor as unsaved changes to the level, one undo step; F2 then
// saves it to the level, the old level going to .bak1, and the recovery
// file is removed once that save succeeds (unless its step was undone
// before). A further Ctrl+R takes the next one. At start, the recoveries
// of the level are named in a notice like the save messages.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_state.h"

namespace kzx7 {

// The recovery files of the level that belong to this user, newest first,
// without those taken already in this run.
std::vector<std::string> own_recoveries(const editor_state& s);

// Ctrl+R, once per press (the caller's latch). True when a recovery came in.
bool take_recovery(editor_state& s);

// After a save to the level's file: the recovery it keeps goes.
void drop_saved_recovery(editor_state& s);

// Once a frame after the history keys: undoing the step that took the
// recovery keeps the file.
void follow_recovery_step(editor_state& s);

// The start-up notice when the level has recoveries of this user, else "".
std::string recovery_notice(const editor_state& s);

}  // namespace kzx7
