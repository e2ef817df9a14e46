#include "topview/grid_view.h"

#include <allegro.h>

#include "model/datafile_items.h"
#include "model/text_output.h"
#include "topview/top_view_scale.h"

long grid_view_unpacks = 0;

bool draw_map_2d(BITMAP* target, grid_row* grid, vector view_center, double, DATAFILE* textures) {
    BITMAP* scratch = create_bitmap_ex(8, textsize, textsize);
    if (!scratch) return true;  // nothing to unpack into: the frame shows no grid
    clear_to_color(scratch, 0);
    int cached = -1;
    RLE_SPRITE* cached_picture = nullptr;

    const int cx = static_cast<int>(view_center.x);
    const int cy = static_cast<int>(view_center.y);
    for (int i = -6; i <= 5; i++) {
        for (int j = -4; j <= 3; j++) {
            const int x = cx + i, y = cy + j;
            if (!on_grid(x, y)) continue;
            const mappart& cell = grid[x][y];
            if (cell.height <= 0) continue;
            const int left = screen_x / 2 + top_cell_pixels * i;
            const int top = screen_y / 2 + top_cell_pixels * j;
            if (cell.code >= 256) {
                const int k = cell.code - 256;
                if (k != cached) {
                    cached = k;
                    cached_picture = texture_picture(textures, k);
                    clear_to_color(scratch, 0);
                    if (cached_picture) {
                        draw_rle_sprite(scratch, cached_picture, 0, 0);
                        grid_view_unpacks++;
                    }
                }
                // A number that names no picture draws none: only its label shows.
                if (cached_picture) stretch_blit(scratch, target, 0, 0, textsize, textsize, left, top, top_cell_pixels,
                                                 top_cell_pixels);
            }
            textf_at(target, left, top, Cwhite, "h:%d", cell.height);
        }
    }
    destroy_bitmap(scratch);
    return true;
}
