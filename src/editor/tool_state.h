// What the editor's held-key tools (rectangle, fill, pick, copy, paste,
// move, remove) keep between frames.
#pragma once

#include <chrono>
#include <string>

#include "edit/level_clip.h"
#include "edit/level_things.h"
#include "editor/key_table.h"
#include "editor/mouse_cell.h"

namespace kzx7 {

struct tool_use {
    // The tool whose key was held when a button went down; it keeps the
    // buttons until both are up, even when its key is let go first.
    editor_action active = editor_action::count;  // count: none
    int button = 0;                               // 1 left, 2 right
    bool buttons_were_up = true;                  // at the end of the last frame
    grid_cell anchor{0, 0};                       // where the button went down
    level_thing grabbed;                          // what the move tool holds
    level_clip clip;                              // what the copy tool took
    std::string message;                          // the last tool's word in the window title
    // When the word lapses; the next change of the level takes it away sooner.
    std::chrono::steady_clock::time_point message_until{};
};

}  // namespace kzx7
