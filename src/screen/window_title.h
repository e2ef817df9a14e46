// The window title, set only when its text changes (each change is a round
// trip to the X server). Allegro's own call keeps the first 127 characters
// only; a longer title is then also given to the window through the
// window system, so the whole text shows (a long level file's name, the
// line that keeps the viewer's settings).
#pragma once

#include <cstddef>
#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The most characters Allegro's set_window_title keeps.
constexpr std::size_t library_title_length = 127;

struct window_title {
    std::string shown;
    bool set = false;
};

// Sets the title to `text` unless it already shows it. True when it was set.
bool show_window_title(window_title& t, const std::string& text);

// Whether a title of this length reaches the window whole: always within
// Allegro's buffer, and beyond it when the window system can be reached.
bool whole_title_shows(std::size_t length);

}  // namespace kzx7
KZX7_PUBLIC_END
