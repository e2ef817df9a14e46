// The command-line options every program with a screen shares:
// `--fullscreen` asks for the full-screen mode instead of a window, and
// `--scale N` shows the window's frame N times as large.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Takes every `--fullscreen` before a `--` out of argv (argc shrinks with
// it), so that the program's own argument reading never sees it. True
// when there was one.
bool take_fullscreen_option(int& argc, char** argv);

// The line for a program's --help text.
extern const char* const fullscreen_option_help;

struct screen_options {
    bool full_screen = false;
    int scale = 0;        // 1 .. largest_frame_scale; 0: chosen by the desktop's size
    std::string problem;  // why an option was refused, "" when none was
};

// Takes `--fullscreen`, `--scale N` and `--scale=N` before a `--` out of
// argv as take_fullscreen_option does; the last --scale counts. A scale
// that is not a whole number from 1 to largest_frame_scale is refused.
screen_options take_screen_options(int& argc, char** argv);

// The lines for a program's --help text about both options.
extern const char* const screen_options_help;

}  // namespace kzx7
KZX7_PUBLIC_END
