/*
 * Strips the screen options out of argv in place and reports what they asked for.
 * take_screen_options first runs take_fullscreen_option, then scans the shortened argv again for
 * the --scale forms. A bad value is not fatal: it only sets screen_options.problem, and the last
 * problem wins. Neither scan recognises options after --, and the -- itself is kept for the
 * program's own reading.
 */
#include "screen/screen_options.h"

#include <cstring>
#include <string>

#include "screen/frame_scale.h"

namespace kzx7 {

const char* const fullscreen_option_help =
    "It opens a 640 x 480 window; --fullscreen takes the whole screen instead.";

const char* const screen_options_help =
    "It opens a window showing its 640 x 480 picture N times as large, N the largest that fits\n"
    "nine tenths of the desktop; --scale N (1 to 4) chooses N, --fullscreen takes the whole\n"
    "screen at 640 x 480 instead.";

namespace {

// "1" .. "4" exactly: no sign, no spaces, no leading zeros.
int scale_value(const char* text) {
    // Only a single digit within the range passes: "3" gives 3, while "03", "+3" and "5" give 0,
    // the refusal value.
    if (std::strlen(text) != 1 || text[0] < '0' + smallest_frame_scale || text[0] > '0' + largest_frame_scale) return 0;
    return text[0] - '0';
}

}  // namespace

bool take_fullscreen_option(int& argc, char** argv) {
    bool found = false;
    // kept is the write index: argv is compacted over itself, and argv[0] is never touched.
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
    // argv has argc + 1 slots by the C convention, so the new end keeps argv[argc] null.
    argv[argc] = nullptr;
    return found;
}

screen_options take_screen_options(int& argc, char** argv) {
    screen_options o;
    o.full_screen = take_fullscreen_option(argc, argv);
    const std::string range = std::to_string(smallest_frame_scale) + " to " + std::to_string(largest_frame_scale);
    int kept = 1;
    bool options_end = false;
    for (int i = 1; i < argc; i++) {
        if (!options_end && std::strcmp(argv[i], "--") == 0) options_end = true;
        const char* value = nullptr;
        if (!options_end && std::strcmp(argv[i], "--scale") == 0) {
            // A trailing --scale with no value sets problem and is dropped from argv.
            if (i + 1 >= argc) {
                o.problem = "--scale needs a number, " + range;
                continue;
            }
            // The value is consumed as well, so "--scale 3" removes two entries.
            value = argv[++i];
        } else if (!options_end && std::strncmp(argv[i], "--scale=", 8) == 0) {
            value = argv[i] + 8;
        }
        if (!value) {
            argv[kept++] = argv[i];
            continue;
        }
        const int n = scale_value(value);
        // A refused value leaves any scale accepted earlier in place.
        if (n == 0)
            o.problem = "--scale takes a whole number from " + range + ", not \"" + value + "\"";
        else
            o.scale = n;
    }
    argc = kept;
    argv[argc] = nullptr;
    return o;
}

}  // namespace kzx7
