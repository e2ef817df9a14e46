// How the level is looked at: the centre of the view from above, the mode
// and the views shown while a key is held. Nothing here is saved.
#pragma once

#include "editor/held_view_state.h"
#include "editor/mouse_cell.h"
#include "model/top_view_scale.h"
#include "model/vector.h"

namespace kzx7 {

enum edit_mode_id { mode_map = 0, mode_object = 1, mode_nav = 2 };

struct editor_view {
    vector center{25, 25, 0};
    int mode = mode_map;
    // The overview (M held) and the findings (F4 held, F5).
    overview_state overview;
    findings_state findings;
    // Pixels a cell of the view from above (one of top_zoom_pixels); the
    // centre stays on whole cells at every zoom.
    int zoom = top_cell_pixels;
    bool layout_aids = false;  // L: off at start
};

// The cell under screen position (x, y) in this view. The editor turns a
// screen position into a cell only through here.
inline grid_cell cell_under(int x, int y, const editor_view& view) {
    return cell_under(x, y, view.center, view.zoom);
}

}  // namespace kzx7
