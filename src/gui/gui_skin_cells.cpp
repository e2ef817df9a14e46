/*
 * Copies 25 x 25 skin cells and assembles frames from them. A frame takes its columns from one
 * row: 200 interior, 150 and 175 top and bottom edges, 100 and 125 left and right edges, and 0,
 * 25, 50 and 75 the four corners.
 */
#include "gui/internal/gui_skin_cells.h"

#include "model/world.h"

namespace kzx7 {

void skin_cell(BITMAP* target, BITMAP* skin, int sx, int sy, int dx, int dy) {
    blit(skin, target, sx, sy, dx, dy, GUI_CELLSIZE, GUI_CELLSIZE);
}

void skin_cell_masked(BITMAP* target, BITMAP* skin, int sx, int sy, int dx, int dy) {
    masked_blit(skin, target, sx, sy, dx, dy, GUI_CELLSIZE, GUI_CELLSIZE);
}

void nine_piece_frame(BITMAP* target, BITMAP* skin, int row, int x, int y, int w, int h) {
    const int c = GUI_CELLSIZE;
    const int nx = w / c;
    const int ny = h / c;
    // With w = 110, nx is 4: the interior and edges fill columns 1 to 3, and the right-hand corner
    // and edge at x + 85 overlap column 3, which is how the frame closes at x + w.
    for (int i = 1; i < nx; i++)
        for (int j = 1; j < ny; j++) skin_cell(target, skin, 200, row, x + c * i, y + c * j);
    for (int i = 1; i < nx; i++) {
        skin_cell(target, skin, 150, row, x + c * i, y);
        skin_cell(target, skin, 175, row, x + c * i, y + h - c);
    }
    for (int j = 1; j < ny; j++) {
        skin_cell(target, skin, 100, row, x, y + c * j);
        skin_cell(target, skin, 125, row, x + w - c, y + c * j);
    }
    skin_cell(target, skin, 0, row, x, y);
    skin_cell(target, skin, 25, row, x + w - c, y);
    skin_cell(target, skin, 50, row, x, y + h - c);
    skin_cell(target, skin, 75, row, x + w - c, y + h - c);
}

}  // namespace kzx7
