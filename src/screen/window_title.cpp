#include "screen/window_title.h"

#include <allegro.h>

namespace kzx7 {

bool show_window_title(window_title& t, const std::string& text) {
    if (t.set && text == t.shown) return false;
    t.shown = text;
    t.set = true;
    set_window_title(t.shown.c_str());
    return true;
}

}  // namespace kzx7
