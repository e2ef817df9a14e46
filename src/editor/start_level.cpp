#include "editor/start_level.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "editor/level_io.h"

namespace kzx7 {

bool open_start_level(editor_state& s) {
    struct stat st;
    // Nothing there (a dangling link included): F2 makes the file.
    if (stat(s.level_path.c_str(), &st) != 0 && errno == ENOENT) return false;
    std::string why;
    const bool loaded = load_editor_level(s, s.level_path, &why);
    if (!loaded) {
        std::fprintf(stderr,
                     "kzx7lev: not opened, the editor starts with the empty level (F2 keeps the file's old "
                     "bytes in \"%s.bak1\"): %s\n",
                     s.level_path.c_str(), why.c_str());
        std::fflush(stderr);
        // One line of the screen holds 78 characters.
        std::string notice = "Not opened: " + why;
        if (notice.size() > 78) notice = notice.substr(0, 75) + "...";
        show_notice(s, notice);
    }
    start_editing(s);
    return loaded;
}

}  // namespace kzx7
