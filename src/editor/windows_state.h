// The editor's windows (editor_windows.h), drawn with the GUI toolkit's
// skin (none: no window opens). While one is open no other key acts.
#pragma once

#include <string>

#include "editor/file_chooser.h"
#include "editor/settings_form.h"

struct BITMAP;

namespace kzx7 {

struct editor_windows {
    BITMAP* skin = nullptr;
    std::string skin_problem;  // why there is none
    enum class window_id { none, settings, open_file, save_as } window = window_id::none;
    settings_form settings_window;
    file_chooser chooser;
    bool confirming = false;        // a first Enter said what a second one does
    bool window_keys_latch = true;  // F6, Ctrl+O, Ctrl+Shift+S, Ctrl+R act once per press
};

}  // namespace kzx7
