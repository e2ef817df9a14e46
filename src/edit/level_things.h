// The things on the grid a designer can grab or remove: objects, the ends
// of Warp Points and navigation points, found by their markers.
#pragma once

#include "edit/grid_cell.h"
#include "model/level.h"

namespace kzx7 {

struct level_thing {
    enum kind_id { none, object, warp_end, nav_point } kind = none;
    int index = -1;  // object slot or point number
};

// The thing whose marker's middle is nearest to the screen position, among
// those whose middle lies within 0.75 of a cell of it; a tie goes to the one
// drawn last (points over objects, later slots over earlier ones).
level_thing thing_at(const level& lvl, int screen_x, int screen_y, const vector& view_center);
// The same with the view at `cell_pixels` a cell.
level_thing thing_at(const level& lvl, int screen_x, int screen_y, const vector& view_center, int cell_pixels);
// Where the thing's marker stands: its cell.
grid_cell thing_cell(const level& lvl, level_thing t);

// The thing to cell c (an object keeps its height above the floor).
void move_thing(level& lvl, level_thing t, grid_cell c);

// Takes the object out of its slot; the later objects move down one slot,
// so the slots below the count stay in use.
void remove_object(level& lvl, int slot);
// Takes the point out; the later points move down one place and every link
// is renumbered to lead to the same point as before. Links to the removed
// point lead nowhere (-1).
void remove_nav_point(level& lvl, int point);

}  // namespace kzx7
