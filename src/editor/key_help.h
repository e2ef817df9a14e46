// The key help: while F1 is held, a panel over the frame lists the keys and
// buttons of the current mode, the current selection in words, the file
// being edited, whether the level has unsaved changes, and the undo and
// redo counts.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_state.h"

struct BITMAP;

namespace kzx7 {

struct help_line {
    enum style_id { heading, key, text } style;
    std::string left;   // a heading, or the key or button
    std::string right;  // what it does (key lines only)
};

// The panel's lines for the state as it is.
std::vector<help_line> key_help_lines(const editor_state& s);
// The panel, drawn over whatever the target holds.
void draw_key_help(const editor_state& s, BITMAP* target);

}  // namespace kzx7
