// The window that names a level file: for Ctrl+O a list of the folder's
// level files (newest first) above a line to type a name, for
// Ctrl+Shift+S the line alone. Choosing a row puts its name on the line;
// the line has the focus at first, its first key replaces its text, and
// what is typed goes to it even while the list has the focus.
// Enter asks for the file on the line, Esc closes. The window knows
// nothing of levels: it takes the names and gives back the line.
#pragma once

#include <string>
#include <vector>

#include "editor/window_parts.h"
#include "gui/rere.h"

namespace kzx7 {

struct file_chooser {
    GUI_window window;
    std::vector<std::string> names;  // the rows of the list, whole (the list shows their start)
    bool listed = false;             // the window has the list
    int row = -1;                    // the row last put on the line
    bool replace = true;
    int focused = 0;
    std::string problem;  // why the last Enter was refused, or what a second Enter does
};

// At most this many names are listed (the toolkit's list table has 50 rows).
constexpr int chooser_rows = 50;

// `names` listed (none: no list), `line` on the line.
void open_file_chooser(file_chooser& c, const char* title, const std::vector<std::string>& names,
                       const std::string& line, bool with_list);
std::string chooser_line(const file_chooser& c);

// Draws the window into `target` and takes this frame's keys and mouse.
// A change of the line takes back what `problem` said about it.
window_outcome run_file_chooser(file_chooser& c, BITMAP* target, BITMAP* skin, bool enter_held);

}  // namespace kzx7
