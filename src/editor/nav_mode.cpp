/*
 * Nav-point mode. Points go into the level's fixed nav block and only the last one is removed.
 * Links come from sel1..sel4 minus one, so a selection of 0 gives -1. Placing and removing move
 * sel1 and sel2 by one and report the same shift to the document's history, so the next point's
 * default links follow. The status shows the type label, the count and the four link values.
 */
#include "editor/nav_mode.h"

#include <allegro.h>

#include "editor/height_rule.h"
#include "editor/key_latch.h"
#include "screen/text_output.h"
#include "topview/nav_view.h"
#include "topview/top_view_zoom.h"

namespace kzx7 {

// Any other type gives null, and draw_nav_status then skips the label line.
const char* nav_type_label(int type) {
    switch (type) {
        case nav_normal: return "T:Normal";
        case nav_guard_point: return "T:Guardpt";
        case nav_return_route_start: return "T:Return Route Start";
        default: return nullptr;
    }
}

void handle_sel34_keys(editor_selection& sel, bool& latch, const editor_input& in) {
    if (latch) {
        if (held(in, editor_action::sel3_up)) sel.sel3++;
        if (held(in, editor_action::sel3_down) && sel.sel3 > 0) sel.sel3--;
        if (held(in, editor_action::sel4_up)) sel.sel4++;
        if (held(in, editor_action::sel4_down) && sel.sel4 > 0) sel.sel4--;
    }
    update_latch(latch, in,
                 {editor_action::sel3_up, editor_action::sel3_down, editor_action::sel4_up, editor_action::sel4_down});
}

void nav_place(level_document& d, editor_selection& sel, grid_cell c) {
    // A negative count is refused too, so the index always lies inside navs.
    if (d.lvl.nav_count < 0 || d.lvl.nav_count >= nav_block_size) return;  // the block is full
    Nav_point& p = d.lvl.navs[d.lvl.nav_count];
    p.pos = newvector(c.x, c.y, 0.0);
    // The type comes from the height selection, the same rule the status label uses.
    p.type = nav_type_of_height(sel.cur_height);
    // For example, sel1 of 3 stores a link to point 2.
    p.next[0] = sel.sel1 - 1;
    p.next[1] = sel.sel2 - 1;
    p.next[2] = sel.sel3 - 1;
    p.next[3] = sel.sel4 - 1;
    d.lvl.nav_count++;
    // By default the next point links back to this one.
    sel.sel1++;
    sel.sel2++;
    // Paired with the -1 shift in nav_remove_last.
    history_note_link_shift(d.history, 1);
}

bool nav_remove_last(level_document& d, editor_selection& sel) {
    if (d.lvl.nav_count <= 0) return false;
    d.lvl.nav_count--;
    // Only the type is reset: positions and links of freed entries stay.
    for (int i = d.lvl.nav_count; i < nav_block_size; i++) d.lvl.navs[i].type = nav_free;
    // This undoes the increments nav_place made.
    sel.sel1--;
    sel.sel2--;
    history_note_link_shift(d.history, -1);
    return true;
}

void draw_level_navs(const editor_state& s, BITMAP* target) {
    draw_navs(target, s.doc.lvl.navs, s.doc.lvl.nav_count, s.view.center, nav_block_size, s.view.zoom);
}

void draw_nav_status(const editor_state& s, BITMAP* target) {
    if (const char* label = nav_type_label(nav_type_of_height(s.selection.cur_height)))
        text_at(target, label, 1, 1, Cwhite);
    textf_at(target, 1, 11, Cwhite, "Number:%d", s.doc.lvl.nav_count);
    // These show sel - 1, the very value nav_place would store.
    textf_at(target, 1, 21, Cwhite, "Next pt 1:%d", s.selection.sel1 - 1);
    textf_at(target, 1, 31, Cwhite, "Next pt 2:%d", s.selection.sel2 - 1);
    textf_at(target, 1, 41, Cwhite, "Next pt 3:%d", s.selection.sel3 - 1);
    textf_at(target, 1, 51, Cwhite, "Next pt 4:%d", s.selection.sel4 - 1);
}

}  // namespace kzx7
