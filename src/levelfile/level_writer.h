// Writes a level file through replace_file_contents (fileio/safe_replace.h):
// a symbolic link is followed to its file, a file the user may not write
// is left alone, the old file is replaced only once the new one is whole
// on disk, and its old bytes are kept as NAME.bak1 (the older backups
// moving to .bak2 and .bak3) when they differ from the new level.
#pragma once

#include <string>

#include "fileio/safe_replace.h"
#include "model/level.h"

// The whole file's text, notice included.
std::string level_text(const level& lvl, const level_settings& settings);

struct save_report {
    bool ok = false;
    std::string message;  // what failed, when !ok
    std::string backup;   // the backup made of the old file, else empty
};

// Writes the level to `path`. On failure the file at `path` is untouched
// (save for a file with several hard links, see safe_replace.h) and no
// temporary file is left. `options` chooses the number of backups (none
// for a copy that is not the user's own file).
save_report save_level_file(const std::string& path, const level& lvl, const level_settings& settings,
                            const replace_options& options = {});
// The same for a level's text made beforehand (level_text), for a caller
// that keeps the text too.
save_report save_level_text(const std::string& path, const std::string& text, const replace_options& options = {});
