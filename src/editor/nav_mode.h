// Nav point mode: placing and removing navigation points with their type and
// four links, the keys for links 3 and 4 (which act in every mode), the
// navigation view and the mode's status texts.
#pragma once

#include "editor/editor_input.h"
#include "editor/editor_state.h"
#include "editor/mouse_cell.h"

struct BITMAP;

namespace kzx7 {

// The sel34_latch group: P/O change sel3, I/U change sel4.
void handle_sel34_keys(editor_selection& sel, bool& latch, const editor_input& in);

// Left click: appends a point at the cell, typed from cur_height and linked
// by sel1..sel4 - 1; then sel1 and sel2 move on by one. With the block full
// the click places nothing and changes nothing.
void nav_place(level_document& d, editor_selection& sel, grid_cell c);
// Right click: removes the last point and frees the entries above it;
// sel1 and sel2 step back. False when there was no point.
bool nav_remove_last(level_document& d, editor_selection& sel);

// The placed points and their links.
void draw_level_navs(const editor_state& s, BITMAP* target);
// The type label, "Number:%d" and the four "Next pt" lines.
void draw_nav_status(const editor_state& s, BITMAP* target);

// The label of a point type, or nullptr for a type that has none.
const char* nav_type_label(int type);

}  // namespace kzx7
