#include "topview/grid_view.h"

#include <allegro.h>

#include <algorithm>

#include "model/cell_code.h"
#include "model/cell_geometry.h"
#include "model/datafile_items.h"
#include "model/top_view_scale.h"
#include "pictures/picture_cache.h"
#include "screen/text_output.h"
#include "topview/internal/cell_picture.h"
#include "topview/internal/label_text.h"
#include "topview/top_view_zoom.h"

namespace kzx7 {

namespace {

// The cells the game's view draws around the view centre's cell: 6 to the
// left and 5 to the right, 4 above and 3 below.
constexpr int window_left = 6, window_right = 5, window_up = 4, window_down = 3;

// A view centre as a whole cell, held within a range where every sum stays an int.
long long whole_cell(double v) {
    if (!(v > -1.0e7)) return v < 0 ? -10000000 : 0;  // also not a number: the first cell
    if (v > 1.0e7) return 10000000;
    return static_cast<long long>(v);
}

}  // namespace

top_cell_corner top_cell_corner_at(int x, int y, vector view_center, int cell_pixels) {
    return {screen_x / 2 + static_cast<long long>(cell_pixels) * (x - whole_cell(view_center.x)),
            screen_y / 2 + static_cast<long long>(cell_pixels) * (y - whole_cell(view_center.y))};
}

top_view_area top_view_area_of(const BITMAP* target, int cell_pixels) {
    top_view_area a = target->clip ? top_view_area{target->cl, target->ct, target->cr - 1, target->cb - 1}
                                   : top_view_area{0, 0, target->w - 1, target->h - 1};
    if (cell_pixels == top_cell_pixels) {
        a.left = std::max(a.left, screen_x / 2 - top_cell_pixels * window_left);
        a.top = std::max(a.top, screen_y / 2 - top_cell_pixels * window_up);
        a.right = std::min(a.right, screen_x / 2 + top_cell_pixels * (window_right + 1) - 1);
        a.bottom = std::min(a.bottom, screen_y / 2 + top_cell_pixels * (window_down + 1) - 1);
    }
    return a;
}

int top_ring_radius(int cell_pixels) { return std::max(1, (10 * cell_pixels + top_cell_middle) / top_cell_pixels); }

bool draw_map_2d(BITMAP* target, grid_row* grid, vector view_center, double, picture_cache& pictures) {
    const int cx = static_cast<int>(view_center.x);
    const int cy = static_cast<int>(view_center.y);
    for (int i = -window_left; i <= window_right; i++) {
        for (int j = -window_up; j <= window_down; j++) {
            const int x = cx + i, y = cy + j;
            if (!on_grid(x, y)) continue;
            const mappart& cell = grid[x][y];
            if (!is_wall(cell)) continue;
            const int left = screen_x / 2 + top_cell_pixels * i;
            const int top = screen_y / 2 + top_cell_pixels * j;
            // A number that names no picture draws none: only its label shows.
            if (is_texture_code(cell.code)) {
                const int k = texture_of_code(cell.code);
                if (BITMAP* square = square_picture(pictures, k))
                    draw_cell_picture(target, square, pictures.square_side, small_picture(pictures, k), left, top);
            }
            draw_number_label(target, "h:", cell.height, left, top, Cwhite);
        }
    }
    return true;
}

bool draw_map_2d(BITMAP* target, grid_row* grid, vector view_center, double angle, picture_cache& pictures,
                 int cell_pixels) {
    if (cell_pixels == top_cell_pixels) return draw_map_2d(target, grid, view_center, angle, pictures);
    if (cell_pixels <= 0) return true;
    // Every cell whose square reaches the target. A label is drawn only
    // where it fits its cell, so no cell covers another and the order is
    // free: row by row, which writes the target's lines in runs. At 9
    // pixels that is every cell of the level, so what the last wall looked
    // up (its pictures, whether its label fits) serves the next.
    const top_view_area area = top_view_area_of(target, cell_pixels);
    const top_cell_corner origin = top_cell_corner_at(0, 0, view_center, cell_pixels);
    int last_k = -1, last_height = 0;
    BITMAP *square = nullptr, *small = nullptr;
    bool label_fits_cell = false, label_known = false;
    // A square wholly inside an 8-bit memory target is copied row by row
    // right here, as draw_cell_picture would.
    const bool direct = is_memory_bitmap(target) && bitmap_color_depth(target) == 8;
    const long long inside_left = target->clip ? target->cl : 0, inside_top = target->clip ? target->ct : 0;
    const long long inside_right = target->clip ? target->cr : target->w,
                    inside_bottom = target->clip ? target->cb : target->h;
    for (int y = 0; y < grid_size; y++) {
        const long long top = origin.top + static_cast<long long>(cell_pixels) * y;
        if (top + cell_pixels <= area.top || top > area.bottom) continue;
        for (int x = 0; x < grid_size; x++) {
            const long long left = origin.left + static_cast<long long>(cell_pixels) * x;
            if (left + cell_pixels <= area.left || left > area.right) continue;
            const mappart& cell = grid[x][y];
            if (!is_wall(cell)) continue;
            if (is_texture_code(cell.code)) {
                const int k = texture_of_code(cell.code);
                if (k != last_k) {
                    last_k = k;
                    square = square_picture(pictures, k);
                    small = square ? zoomed_picture(pictures, k, cell_pixels) : nullptr;
                }
                if (square && small && direct && left >= inside_left && top >= inside_top &&
                    left + cell_pixels <= inside_right && top + cell_pixels <= inside_bottom) {
                    for (int row = 0; row < cell_pixels; row++)
                        copy_cell_row(target->line[top + row] + left, small->line[row], cell_pixels);
                } else if (square) {
                    draw_cell_picture(target, square, pictures.square_side, small, static_cast<int>(left),
                                      static_cast<int>(top), cell_pixels);
                }
            }
            if (!label_known || cell.height != last_height) {
                label_known = true;
                last_height = cell.height;
                label_fits_cell = number_label_fits("h:", cell.height, cell_pixels);
            }
            if (label_fits_cell)
                draw_number_label(target, "h:", cell.height, static_cast<int>(left), static_cast<int>(top), Cwhite);
        }
    }
    return true;
}

bool draw_map_2d(BITMAP* target, grid_row* grid, vector view_center, double angle, DATAFILE* textures) {
    // Kept for this call only, so it can never outlive the datafile.
    picture_cache pictures(textures);
    return draw_map_2d(target, grid, view_center, angle, pictures);
}

}  // namespace kzx7
