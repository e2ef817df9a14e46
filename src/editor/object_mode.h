// Object mode: placing and removing the level's objects, warp pairs, the
// amount and kind keys (which act in every mode), the combatant and object
// markers, and the mode's status texts.
#pragma once

#include "editor/editor_input.h"
#include "editor/editor_state.h"
#include "editor/mouse_cell.h"

struct BITMAP;

namespace kzx7 {

// The sel12_latch group: PgUp/PgDn change sel1 (the amount), Comma/Stop sel2 (the kind).
void handle_sel12_keys(editor_selection& sel, bool& latch, const editor_input& in);

// Left click: sets the pending Warp Point's end cell, or places a new object
// in slot object_count. With every slot in use the click places nothing.
void object_left_click(level_document& d, const editor_selection& sel, grid_cell c);
// Right click: removes the last object and frees the slots above it.
// False when there was none to remove.
bool object_remove_last(level& lvl);

// The first combatant's ring, then every live object slot.
void draw_object_markers(editor_state& s, BITMAP* target);
// "i:%d", "Number:%d", "Amnt:%d" and the kind label or "Place Warp End".
void draw_object_status(const editor_state& s, BITMAP* target);

// The label shown for a kind ("S:" and its name), or nullptr for a kind
// that has none.
const char* object_kind_label(int kind);

}  // namespace kzx7
