#include "topview/grid_view.h"

#include <allegro.h>

#include "model/cell_code.h"
#include "model/cell_geometry.h"
#include "model/datafile_items.h"
#include "screen/text_output.h"
#include "pictures/picture_cache.h"
#include "topview/internal/cell_picture.h"
#include "topview/internal/label_text.h"
#include "model/top_view_scale.h"

namespace kzx7 {

bool draw_map_2d(BITMAP* target, grid_row* grid, vector view_center, double, picture_cache& pictures) {
    const int cx = static_cast<int>(view_center.x);
    const int cy = static_cast<int>(view_center.y);
    for (int i = -6; i <= 5; i++) {
        for (int j = -4; j <= 3; j++) {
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

bool draw_map_2d(BITMAP* target, grid_row* grid, vector view_center, double angle, DATAFILE* textures) {
    // Kept for this call only, so it can never outlive the datafile.
    picture_cache pictures(textures);
    return draw_map_2d(target, grid, view_center, angle, pictures);
}

}  // namespace kzx7
