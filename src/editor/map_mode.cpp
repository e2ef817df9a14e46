#include "editor/map_mode.h"

#include <allegro.h>

#include "editor/key_latch.h"
#include "model/cell_code.h"
#include "model/datafile_items.h"
#include "screen/text_output.h"

namespace kzx7 {

void handle_select_keys(editor_state& s) {
    if (s.select_latch) {
        const bool by_ten = held(editor_action::texture_by_ten);
        if (held(editor_action::texture_next)) s.cur_texture += by_ten ? 10 : 1;
        if (held(editor_action::texture_previous) && s.cur_texture > 0)
            s.cur_texture -= (by_ten && s.cur_texture > 10) ? 10 : 1;
        if (held(editor_action::height_up)) s.cur_height += 10;
        if (held(editor_action::height_down) && s.cur_height > 10) s.cur_height -= 10;
        // The selection stops at the last picture the datafile holds, so the
        // preview and every painted cell name a real picture.
        if (s.texture_total > 0 && s.cur_texture > s.texture_total - 1) s.cur_texture = s.texture_total - 1;
    }
    update_latch(s.select_latch, {editor_action::texture_next, editor_action::texture_previous,
                                  editor_action::height_up, editor_action::height_down});
}

void map_paint(editor_state& s, grid_cell c) {
    if (!on_grid(c.x, c.y)) return;
    s.lvl.grid[c.x][c.y] = {texture_code(s.cur_texture), s.cur_height};
}

void map_clear(editor_state& s, grid_cell c) {
    if (!on_grid(c.x, c.y)) return;
    s.lvl.grid[c.x][c.y] = {0, 0};
}

void draw_texture_preview(const editor_state& s, BITMAP* target) {
    rectfill(target, 0, 0, textsize, textsize, Cblack);
    if (RLE_SPRITE* picture = texture_picture(s.textures, s.cur_texture)) draw_rle_sprite(target, picture, 0, 0);
    rect(target, 0, 0, textsize, textsize, Cwhite);
}

void draw_map_status(const editor_state& s, BITMAP* target) {
    textf_at(target, 1, 1, Cwhite, "h:%d", s.cur_height);
}

}  // namespace kzx7
