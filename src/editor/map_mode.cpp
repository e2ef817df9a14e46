/*
 * Map mode's editing and drawing. The selection keys change the texture index and height in
 * editor_selection. Painting writes that selection into one level grid cell, and clearing zeroes
 * the cell. The two draw routines show the selected picture and the height. Key changes apply only
 * while the latch is set, and update_latch then refreshes the latch from the same four actions.
 */
#include "editor/map_mode.h"

#include <allegro.h>

#include "editor/key_latch.h"
#include "model/cell_code.h"
#include "model/datafile_items.h"
#include "screen/text_output.h"

namespace kzx7 {

void handle_select_keys(editor_selection& sel, bool& latch, int texture_total, const editor_input& in) {
    if (latch) {
        const bool by_ten = held(in, editor_action::texture_by_ten);
        // No upper check is made here; the clamp to texture_total - 1 below bounds it, and when
        // texture_total is 0 that clamp is skipped.
        if (held(in, editor_action::texture_next)) sel.cur_texture += by_ten ? 10 : 1;
        if (held(in, editor_action::texture_previous) && sel.cur_texture > 0)
            sel.cur_texture -= (by_ten && sel.cur_texture > 10) ? 10 : 1;
        if (held(in, editor_action::height_up)) sel.cur_height += 10;
        // A height of 10 or less is left as it is, so a positive height stays positive: 11 goes to
        // 1, and 1 stays 1.
        if (held(in, editor_action::height_down) && sel.cur_height > 10) sel.cur_height -= 10;
        // The selection stops at the last picture the datafile holds, so the
        // preview and every painted cell name a real picture.
        if (texture_total > 0 && sel.cur_texture > texture_total - 1) sel.cur_texture = texture_total - 1;
    }
    update_latch(latch, in,
                 {editor_action::texture_next, editor_action::texture_previous, editor_action::height_up,
                  editor_action::height_down});
}

void map_paint(level& lvl, const editor_selection& sel, grid_cell c) {
    if (!on_grid(c.x, c.y)) return;
    // The cell stores texture_code of the index, not the index itself, together with the height.
    lvl.grid[c.x][c.y] = {texture_code(sel.cur_texture), sel.cur_height};
}

void map_clear(level& lvl, grid_cell c) {
    if (!on_grid(c.x, c.y)) return;
    lvl.grid[c.x][c.y] = {0, 0};
}

void draw_texture_preview(const editor_state& s, BITMAP* target) {
    // The box is blackened first, so nothing drawn earlier shows when the picture is smaller or
    // missing.
    rectfill(target, 0, 0, textsize, textsize, Cblack);
    // When texture_picture gives null, only the black box and its white frame are drawn.
    if (RLE_SPRITE* picture = texture_picture(s.res.textures, s.selection.cur_texture))
        draw_rle_sprite(target, picture, 0, 0);
    rect(target, 0, 0, textsize, textsize, Cwhite);
}

void draw_map_status(const editor_state& s, BITMAP* target) {
    textf_at(target, 1, 1, Cwhite, "h:%d", s.selection.cur_height);
}

}  // namespace kzx7
