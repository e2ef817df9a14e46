/*
 * Lays out every texture as a grid of square cells above a one-line caption, draws the grid with
 * the selected and hovered cells framed, and maps a click back to a texture number. Drawing and
 * clicking both call chooser_layout with the same count, so they agree on where each cell is.
 */
#include "editor/texture_chooser.h"

#include <allegro.h>

#include <string>

#include "editor/texture_use.h"
#include "pictures/picture_cache.h"
#include "screen/text_output.h"

namespace kzx7 {

namespace {

constexpr int line_height = 12;  // the naming line at the bottom
constexpr int largest_cell = 100;

int grid_height() { return screen_y - line_height; }

}  // namespace

chooser_grid chooser_layout(int count) {
    int cell = largest_cell;
    while (cell > 1 && (screen_x / cell) * (grid_height() / cell) < count) cell--;
    const int columns = screen_x / cell;
    return {count, cell, columns, (screen_x - columns * cell) / 2};
}

int chooser_texture_at(const chooser_grid& g, int x, int y) {
    // Points left of the centred grid, above it or on the caption line are outside; so are points
    // right of the last column and past count in a partly filled last row.
    if (x < g.left || y < 0 || y >= grid_height()) return -1;
    const int column = (x - g.left) / g.cell, row = y / g.cell;
    if (column >= g.columns) return -1;
    const int k = row * g.columns + column;
    return k < g.count ? k : -1;
}

void draw_texture_chooser(editor_state& s, const editor_input& in, BITMAP* target) {
    const chooser_grid g = chooser_layout(s.res.texture_total);
    clear_to_color(target, Cblack);
    const int hovered = chooser_texture_at(g, pointer_x(in), pointer_y(in));
    for (int k = 0; k < g.count; k++) {
        const int x = g.left + (k % g.columns) * g.cell, y = (k / g.columns) * g.cell;
        // The picture scaled into the cell, 1 pixel inside it; its
        // see-through parts stay black.
        if (BITMAP* picture = full_picture(s.res.pictures, k))
            stretch_blit(picture, target, 0, 0, picture->w, picture->h, x + 1, y + 1, g.cell - 2, g.cell - 2);
        const std::string label = std::to_string(k);
        const int w = text_length(font, label.c_str());
        // The number is drawn only when it fits inside the cell, so very small cells show only the
        // picture.
        if (w <= g.cell - 2) {
            rectfill(target, x + 1, y + 1, x + w + 1, y + 9, Cblack);
            text_at(target, label.c_str(), x + 2, y + 2, Cwhite);
        }
        if (k == s.selection.cur_texture) rect(target, x, y, x + g.cell - 1, y + g.cell - 1, Cwhite);
        // The hover frame is drawn after the selection frame, so yellow shows when both are on the
        // same cell.
        if (k == hovered) rect(target, x, y, x + g.cell - 1, y + g.cell - 1, Cyellow);
    }
    // The caption names the hovered texture, or the selected one when the mouse is over no cell.
    const int named = hovered >= 0 ? hovered : s.selection.cur_texture;
    const std::string line = (hovered >= 0 ? "Texture " : "Selected: texture ") + std::to_string(named) + ", " +
                             texture_use(named) + (hovered >= 0 ? " - click to choose it" : "");
    text_at(target, line.c_str(), 4, grid_height() + 2, Cwhite);
}

void choose_texture_at(editor_selection& sel, int texture_total, int x, int y) {
    const int k = chooser_texture_at(chooser_layout(texture_total), x, y);
    if (k >= 0) sel.cur_texture = k;
}

}  // namespace kzx7
