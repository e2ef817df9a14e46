#include "top_picture.h"

#include <allegro.h>

#include "model/swarden.h"
#include "screen/text_output.h"
#include "topview/grid_view.h"
#include "topview/nav_view.h"
#include "model/top_view_scale.h"

using namespace kzx7;

namespace {

// The editor's window: 12 x 8 cells around the view centre, the centre's
// cell starting at the middle of a 640 x 480 target.
constexpr int window_cols = 12;
constexpr int window_rows = 8;

// Draws the window around view centre (cx, cy) in the editor's order into
// `tile` (a screen-sized bitmap) and copies its 600 x 400 cell area into
// `whole`, where cell [x][y] starts top_cell_pixels times (x, y) in.
void draw_window(BITMAP* tile, BITMAP* whole, level& lvl, picture_cache& pictures, int cx, int cy) {
    const vector centre(cx, cy, 0);
    clear_to_color(tile, 0);
    draw_map_2d(tile, lvl.grid, centre, 0.0, pictures);
    swarden first;  // the editor rings its first combatant, which stands where a new one does
    first.draw_2d(tile, lvl.grid, centre, 0.0);
    for (int i = 0; i < lvl.object_count; i++)
        if (lvl.objects[i].tex >= 0) lvl.objects[i].draw_2d(tile, lvl.grid, centre, 0.0, pictures);
    draw_navs(tile, lvl.navs, lvl.nav_count, centre);

    const int left = screen_x / 2 - top_cell_pixels * (window_cols / 2);
    const int top = screen_y / 2 - top_cell_pixels * (window_rows / 2);
    blit(tile, whole, left, top, (cx - window_cols / 2) * top_cell_pixels,
         (cy - window_rows / 2) * top_cell_pixels, window_cols * top_cell_pixels, window_rows * top_cell_pixels);
}

}  // namespace

BITMAP* draw_top_picture(level& lvl, picture_cache& pictures, int cell_pixels) {
    if (cell_pixels < top_picture_min_scale || cell_pixels > top_picture_max_scale) return nullptr;
    const int full = grid_size * top_cell_pixels;
    BITMAP* whole = create_bitmap_ex(8, full, full);
    BITMAP* tile = create_bitmap_ex(8, screen_x, screen_y);
    if (!whole || !tile) {
        if (whole) destroy_bitmap(whole);
        if (tile) destroy_bitmap(tile);
        return nullptr;
    }
    clear_to_color(whole, 0);
    set_text_mode(-1);  // labels on a transparent background, as in the editor
    // Every tile draws every object and link, clipped to itself, so pieces
    // that cross a tile's edge are completed by the neighbouring tile.
    for (int cx = window_cols / 2; cx - window_cols / 2 < grid_size; cx += window_cols)
        for (int cy = window_rows / 2; cy - window_rows / 2 < grid_size; cy += window_rows)
            draw_window(tile, whole, lvl, pictures, cx, cy);
    destroy_bitmap(tile);

    if (cell_pixels == top_cell_pixels) return whole;
    const int side = grid_size * cell_pixels;
    BITMAP* scaled = create_bitmap_ex(8, side, side);
    if (scaled) stretch_blit(whole, scaled, 0, 0, full, full, 0, 0, side, side);
    destroy_bitmap(whole);
    return scaled;
}
