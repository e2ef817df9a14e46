/*
 * Builds the window title from the editor state each time it is asked for: the path with its
 * unsaved mark, the mode name, the cell under the mouse when it is on the grid, a tool's word
 * while it is still live, and the finding suffix.
 */
#include "editor/editor_title.h"

#include <chrono>

#include "editor/findings_view.h"
#include "editor/mouse_cell.h"
#include "model/world.h"

namespace kzx7 {

namespace {

const char* mode_name(int mode) {
    switch (mode) {
        case mode_map: return "Map";
        case mode_object: return "Object";
        // Any mode value other than Map and Object is named Nav point.
        default: return "Nav point";
    }
}

}  // namespace

std::string editor_title(const editor_state& s, bool unsaved, int mx, int my) {
    std::string t = "kzx7lev - " + s.doc.path + (unsaved ? "*" : "") + " - " + mode_name(s.view.mode);
    const grid_cell c = cell_under(mx, my, s.view);
    if (on_grid(c.x, c.y)) t += " - [" + std::to_string(c.x) + "][" + std::to_string(c.y) + "]";
    // A tool's word holds until the next change or for the notice time.
    if (!s.tools.message.empty() && std::chrono::steady_clock::now() < s.tools.message_until) t += " - " + s.tools.message;
    return t + finding_title(s);
}

}  // namespace kzx7
