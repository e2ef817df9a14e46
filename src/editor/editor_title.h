// The editor's window title: where the designer is. The program, the level
// file, "*" while the level differs from what was last saved or loaded, the
// mode, and the cell under the mouse as [x][y] (the cell a click acts on,
// numbered as kzx7map numbers cells), left out when that cell is off the
// grid, then the last word of a tool (what a pick took, how many objects a
// paste left out). For example "kzx7lev - arena.map* - Map - [24][26]".
// After F5, the finding the view was moved to, while the view stays on it.
#pragma once

#include <string>

#include "editor/editor_state.h"

namespace kzx7 {

std::string editor_title(const editor_state& s, bool unsaved, int mouse_x, int mouse_y);

}  // namespace kzx7
