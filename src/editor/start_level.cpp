#include "editor/start_level.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "editor/level_io.h"
#include "editor/unsaved_changes.h"

namespace kzx7 {

bool open_start_level(level_document& d, notice_line& notice) {
    struct stat st;
    // Nothing there (a dangling link included): F2 makes the file.
    if (stat(d.path.c_str(), &st) != 0 && errno == ENOENT) return false;
    std::string why;
    const bool loaded = load_editor_level(d, notice, d.path, &why);
    if (!loaded) {
        std::fprintf(stderr,
                     "kzx7lev: not opened, the editor starts with the empty level (F2 keeps the file's old "
                     "bytes in \"%s.bak1\"): %s\n",
                     d.path.c_str(), why.c_str());
        std::fflush(stderr);
        // One line of the screen holds 78 characters.
        std::string line = "Not opened: " + why;
        if (line.size() > 78) line = line.substr(0, 75) + "...";
        show_notice(notice, line);
    }
    start_editing(d);
    return loaded;
}

}  // namespace kzx7
