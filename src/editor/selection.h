// What the next cell, object or navigation point placed takes: the chosen
// texture and height, and the selection values the modes share.
#pragma once

namespace kzx7 {

struct editor_selection {
    int cur_texture = 0;
    int cur_height = 10;
    // The selection values, shared by the modes as the game defines them
    // (a link is stored plus one: 0 links nowhere):
    int sel1 = 0;  // the next object's amount, and the next point's link 1 (PgUp/PgDn)
    int sel2 = 0;  // the next object's kind, and the next point's link 2 (Comma/Stop)
    int sel3 = 0;  // the next point's link 3 (P/O)
    int sel4 = 0;  // the next point's link 4 (I/U)
};

}  // namespace kzx7
