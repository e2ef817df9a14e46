/*
 * Lays out the kind chooser as one panel centred in the frame, holding one tile per listed kind in
 * a grid of two columns. Drawing and hit testing both take their positions from
 * kind_list_placement, so a tile is clicked exactly where it is drawn. Each tile draws a frame
 * whose colour depends on the chosen and pointed kinds, then the kind's marker picture where its
 * texture exists, then its number, name and texture text.
 */
#include "topview/kind_list.h"

#include <allegro.h>

#include <string>

#include "model/texture_numbers.h"
#include "model/top_view_scale.h"
#include "model/world.h"
#include "pictures/picture_cache.h"
#include "screen/text_output.h"
#include "topview/internal/cell_picture.h"

namespace kzx7 {

namespace {

constexpr int tile_width = 240, tile_height = 64, gap = 8, columns = 2;
// With 10 listed kinds this rounds up to (10 + 1) / 2 = 5 rows.
constexpr int rows = (listed_kind_count + columns - 1) / columns;
constexpr int title_height = 16;
// 2 * 240 + 3 * 8 = 504 pixels wide, and the panel is 16 + 5 * 64 + 6 * 8 = 384 pixels high.
constexpr int panel_width = columns * tile_width + (columns + 1) * gap;
constexpr int panel_height = title_height + rows * tile_height + (rows + 1) * gap;
// Centres the cell-sized picture vertically in the tile: 7 pixels with 50-pixel cells.
constexpr int picture_inset = (tile_height - top_cell_pixels) / 2;

const char* const title = "Object kinds: click one to choose it";

}  // namespace

kind_list_layout kind_list_placement() {
    const int left = (screen_x - panel_width) / 2, top = (screen_y - panel_height) / 2;
    return {left,
            top,
            left + panel_width - 1,
            top + panel_height - 1,
            left + gap,
            top + title_height + gap,
            tile_width,
            tile_height,
            gap,
            columns};
}

int kind_list_kind_at(int x, int y) {
    const kind_list_layout l = kind_list_placement();
    const int dx = x - l.first_left, dy = y - l.first_top;
    // Rejecting negative offsets first keeps the divisions and remainders below from rounding
    // toward zero into tile 0.
    if (dx < 0 || dy < 0) return -1;
    const int column = dx / (l.tile_width + l.gap), row = dy / (l.tile_height + l.gap);
    // A remainder past the tile's size falls in the gap: dx = 244 gives 244 % 248 = 244, which is
    // not below 240, so the result is -1.
    if (column >= l.columns || dx % (l.tile_width + l.gap) >= l.tile_width ||
        dy % (l.tile_height + l.gap) >= l.tile_height)
        return -1;
    const int kind = row * l.columns + column;
    // Rows past the last are caught here, as is the empty second half of the last row.
    return kind < listed_kind_count ? kind : -1;
}

int kind_picture_texture(int kind) {
    return kind > kind_none && kind < listed_kind_count ? object_picture_texture(kind) : -1;
}

void draw_kind_list(BITMAP* target, picture_cache& pictures, int chosen_kind, int pointed_kind) {
    const kind_list_layout l = kind_list_placement();
    rectfill(target, l.left, l.top, l.right, l.bottom, Cblack);
    rect(target, l.left, l.top, l.right, l.bottom, Cwhite);
    text_at(target, title, l.left + l.gap, l.top + l.gap, Cwhite);
    for (int kind = 0; kind < listed_kind_count; kind++) {
        const int x = l.first_left + (kind % l.columns) * (l.tile_width + l.gap);
        const int y = l.first_top + (kind / l.columns) * (l.tile_height + l.gap);
        // The chosen kind wins over the pointed one.
        const int frame = kind == chosen_kind ? Cyellow : kind == pointed_kind ? Cwhite : kind_tile_frame_colour;
        rect(target, x, y, x + l.tile_width - 1, y + l.tile_height - 1, frame);
        // A second, inner rectangle makes the chosen tile's frame two pixels thick.
        if (kind == chosen_kind) rect(target, x + 1, y + 1, x + l.tile_width - 2, y + l.tile_height - 2, frame);
        // The picture as the view shows an object of it; a number that names
        // no picture of the datafile leaves the square empty.
        const int k = kind_picture_texture(kind);
        if (BITMAP* square = k >= 0 ? square_picture(pictures, k) : nullptr)
            draw_cell_picture(target, square, pictures.marker_side, small_marker_picture(pictures, k),
                              x + picture_inset, y + picture_inset);
        // The text starts past the picture, leaving the same inset on its far side.
        const int text_left = x + picture_inset * 2 + top_cell_pixels;
        text_at(target, std::to_string(kind).c_str(), text_left, y + 16, Cyellow);
        text_at(target, object_kind_name(kind), text_left + 24, y + 16, Cwhite);
        text_at(target, k >= 0 ? ("texture " + std::to_string(k)).c_str() : "no picture", text_left + 24, y + 36,
                Cgrey);
    }
}

}  // namespace kzx7
