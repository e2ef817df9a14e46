// The texture chooser: while Tab is held, every texture of the loaded
// datafile shows as a small numbered picture in a grid over the whole
// frame, the selected one framed in white and the one under the mouse in
// yellow, with a line naming it; a left click makes it the selected texture.
#pragma once

#include "editor/editor_input.h"
#include "editor/editor_state.h"

struct BITMAP;

namespace kzx7 {

// The grid: square cells of `cell` pixels, as large as lets `count`
// pictures fit above the line at the bottom, centred across the screen.
struct chooser_grid {
    int count;
    int cell;
    int columns;
    int left;
};

chooser_grid chooser_layout(int count);
// The texture number whose cell holds screen point (x, y), or -1.
int chooser_texture_at(const chooser_grid& g, int x, int y);

// The pictures come from the editor's picture cache, unpacked once.
void draw_texture_chooser(editor_state& s, const editor_input& in, BITMAP* target);
// A left click at (x, y): the texture there, if any, becomes the selection.
void choose_texture_at(editor_selection& sel, int texture_total, int x, int y);

}  // namespace kzx7
