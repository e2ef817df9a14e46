// What the editor keeps between frames for the views shown while a key is
// held: the overview (M) and the findings (F4, F5).
#pragma once

#include <string>
#include <vector>

namespace kzx7 {

struct overview_state {
    // A representative palette colour per texture number, made from its
    // picture when first needed; -1: not made yet.
    std::vector<int> texture_colours;
    // A button pressed over the overview belongs to it until both buttons
    // are up: it never paints once M is let go.
    bool owns_mouse = false;
};

struct findings_state {
    bool step_latch = true;  // F5 acts once per press
    int step = -1;           // the finding F5 moved to last, counting those with a cell
    // The view centre F5 set and the words that name the finding there; the
    // title names it while the view stays on it.
    int cell_x = -1, cell_y = -1;
    std::string name;
};

}  // namespace kzx7
