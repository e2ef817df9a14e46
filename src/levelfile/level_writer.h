// Writes a level file. Saving never destroys the previous file: the text
// goes to a new file beside it, which replaces the old one only after
// every write and the flush to disk succeeded.
#pragma once

#include <string>

#include "model/level.h"

// The whole file's text, notice included.
std::string level_text(const level& lvl, const level_settings& settings);

struct save_report {
    bool ok = false;
    std::string message;  // what failed, when !ok
};

// Writes the level to `path`. On failure the file at `path` is untouched
// and the temporary file is removed.
save_report save_level_file(const std::string& path, const level& lvl, const level_settings& settings);
