// The per-user folder for files a program keeps for its user when it has
// nowhere better: $XDG_STATE_HOME/kzx7, or ~/.local/state/kzx7 when that
// is not set to an absolute path.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Makes the folder when missing (readable by its user alone) and opens it
// (O_RDONLY | O_DIRECTORY): the descriptor, with `path` set; or -1 with
// `error` set when it cannot be made or is not this user's own folder. The
// folders below the home (or $XDG_STATE_HOME) are each opened inside the
// one before without following a link, and checked on what was opened: a
// link, or a folder of another user, at any of them is refused.
int open_user_state_folder(std::string& path, std::string& error);

// The same, as a path ("" with `error` set).
std::string user_state_folder(std::string& error);

// The folder's path, made or not ("" when there is no home to put it in).
std::string user_state_folder_path();

}  // namespace kzx7
KZX7_PUBLIC_END
