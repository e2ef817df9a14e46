#include "editor/nav_mode.h"

#include <allegro.h>

#include "editor/height_rule.h"
#include "editor/key_latch.h"
#include "screen/text_output.h"
#include "topview/nav_view.h"

namespace kzx7 {

const char* nav_type_label(int type) {
    switch (type) {
        case nav_normal: return "T:Normal";
        case nav_guard_point: return "T:Guardpt";
        case nav_return_route_start: return "T:Return Route Start";
        default: return nullptr;
    }
}

void handle_sel34_keys(editor_state& s) {
    if (s.sel34_latch) {
        if (held(editor_action::sel3_up)) s.sel3++;
        if (held(editor_action::sel3_down) && s.sel3 > 0) s.sel3--;
        if (held(editor_action::sel4_up)) s.sel4++;
        if (held(editor_action::sel4_down) && s.sel4 > 0) s.sel4--;
    }
    update_latch(s.sel34_latch,
                 {editor_action::sel3_up, editor_action::sel3_down, editor_action::sel4_up, editor_action::sel4_down});
}

void nav_place(editor_state& s, grid_cell c) {
    if (s.lvl.nav_count < 0 || s.lvl.nav_count >= nav_block_size) return;  // the block is full
    Nav_point& p = s.lvl.navs[s.lvl.nav_count];
    p.pos = newvector(c.x, c.y, 0.0);
    p.type = nav_type_of_height(s.cur_height);
    p.next[0] = s.sel1 - 1;
    p.next[1] = s.sel2 - 1;
    p.next[2] = s.sel3 - 1;
    p.next[3] = s.sel4 - 1;
    s.lvl.nav_count++;
    // By default the next point links back to this one.
    s.sel1++;
    s.sel2++;
    history_note_link_shift(s.history, 1);
}

bool nav_remove_last(editor_state& s) {
    if (s.lvl.nav_count <= 0) return false;
    s.lvl.nav_count--;
    // Only the type is reset: positions and links of freed entries stay.
    for (int i = s.lvl.nav_count; i < nav_block_size; i++) s.lvl.navs[i].type = nav_free;
    s.sel1--;
    s.sel2--;
    history_note_link_shift(s.history, -1);
    return true;
}

void draw_level_navs(const editor_state& s, BITMAP* target) {
    draw_navs(target, s.lvl.navs, s.lvl.nav_count, s.view_center);
}

void draw_nav_status(const editor_state& s, BITMAP* target) {
    if (const char* label = nav_type_label(nav_type_of_height(s.cur_height))) text_at(target, label, 1, 1, Cwhite);
    textf_at(target, 1, 11, Cwhite, "Number:%d", s.lvl.nav_count);
    textf_at(target, 1, 21, Cwhite, "Next pt 1:%d", s.sel1 - 1);
    textf_at(target, 1, 31, Cwhite, "Next pt 2:%d", s.sel2 - 1);
    textf_at(target, 1, 41, Cwhite, "Next pt 3:%d", s.sel3 - 1);
    textf_at(target, 1, 51, Cwhite, "Next pt 4:%d", s.sel4 - 1);
}

}  // namespace kzx7
