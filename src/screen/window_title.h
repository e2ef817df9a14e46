// The window title, set only when its text changes (each change is a round
// trip to the X server).
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct window_title {
    std::string shown;
    bool set = false;
};

// Sets the title to `text` unless it already shows it. True when it was set.
bool show_window_title(window_title& t, const std::string& text);

}  // namespace kzx7
KZX7_PUBLIC_END
