#include "screen/screen_options.h"

#include <cstring>

namespace kzx7 {

const char* const fullscreen_option_help =
    "It opens a 640 x 480 window; --fullscreen takes the whole screen instead.";

bool take_fullscreen_option(int& argc, char** argv) {
    bool found = false;
    int kept = 1;
    bool options_end = false;
    for (int i = 1; i < argc; i++) {
        if (!options_end && std::strcmp(argv[i], "--") == 0) options_end = true;
        if (!options_end && std::strcmp(argv[i], "--fullscreen") == 0) {
            found = true;
            continue;
        }
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return found;
}

}  // namespace kzx7
