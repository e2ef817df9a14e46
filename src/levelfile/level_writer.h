// Writes a level file through replace_file_contents: what a save keeps,
// follows and refuses is said once, in fileio/safe_replace.h.
#pragma once

#include <string>

#include <kzx7/fileio/safe_replace.h>
#include <kzx7/kzx7_export.h>
#include <kzx7/model/level.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The whole file's text, notice included.
std::string level_text(const level& lvl, const level_settings& settings);

struct save_report {
    bool ok = false;
    std::string message;  // what failed, when !ok
    std::string backup;   // the backup made of the old file, else empty
    // The file that holds the level once ok (safe_replace.h).
    file_identity identity;
    file_rights rights;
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

}  // namespace kzx7
KZX7_PUBLIC_END
