// The overview: while M (editor_action::overview) is held, the whole level over the frame at
// overview_cell_pixels to a cell, centred on the screen with cell [0][0] at
// the top left; walls in their textures' colours, objects and navigation
// points as dots, and the cells the view shows outlined. A left click on a
// cell makes it the view centre.
#pragma once

#include "editor/editor_input.h"
#include "editor/editor_state.h"
#include "model/world.h"

struct BITMAP;

namespace kzx7 {

constexpr int overview_cell_pixels = 9;
constexpr int overview_side = overview_cell_pixels * grid_size;  // 450

constexpr int overview_object_colour = Cwhite;
constexpr int overview_nav_colour = Cgreen;
constexpr int overview_window_colour = Cyellow;
// A wall whose code names no picture of the datafile.
constexpr int overview_unknown_wall_colour = Cgrey;

// The overview's top-left pixel on the screen.
int overview_left();
int overview_top();

// A palette colour that stands for texture k: the commonest colour of its
// top-view picture other than colour 0 (see-through); -1 when k names no
// picture. Made once per texture and kept in s.view.overview.
int texture_colour(editor_state& s, int k);

// Draws the overview over whatever `target` holds.
void draw_level_overview(editor_state& s, BITMAP* target);

// The mouse while M is held, or while a button pressed under the overview
// is still down; true when it took the mouse (then nothing else may use
// it this frame). A left press on a cell of the overview centres the view
// on that cell.
bool overview_takes_mouse(editor_view& view, bool mouse_latch, const editor_input& in);

}  // namespace kzx7
