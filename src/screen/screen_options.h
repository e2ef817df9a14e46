// The command-line option every program with a screen shares:
// `--fullscreen` asks for the full-screen mode instead of a window.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Takes every `--fullscreen` before a `--` out of argv (argc shrinks with
// it), so that the program's own argument reading never sees it. True
// when there was one.
bool take_fullscreen_option(int& argc, char** argv);

// The line for a program's --help text.
extern const char* const fullscreen_option_help;

}  // namespace kzx7
KZX7_PUBLIC_END
