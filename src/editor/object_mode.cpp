#include "editor/object_mode.h"

#include <allegro.h>

#include <string>
#include <vector>

#include "editor/height_rule.h"
#include "editor/key_latch.h"
#include "screen/text_output.h"
#include "topview/top_view_zoom.h"

namespace kzx7 {

namespace {

// The status shows a kind as its name after this prefix.
constexpr const char* kind_label_prefix = "S:";

void place_object(level_document& d, const editor_selection& sel, grid_cell c) {
    object& o = d.lvl.objects[d.lvl.object_count];
    // Only these fields are written; the rest keep what the slot held.
    o.pos = newvector(c.x, c.y, 0.0);
    o.vel = newvector(0, 0, 0);
    o.tex = sel.cur_texture;
    o.ival = object_value_of_height(sel.cur_height);
    o.amount = sel.sel1;
    o.kind = sel.sel2;
    if (sel.sel2 == kind_warp_in) o.pos.z = 2.0;
    o.factor = 1.0;
    d.lvl.object_count++;
    if (sel.sel2 == kind_warp_point) d.warp_end_pending = true;
}

}  // namespace

const char* object_kind_label(int kind) {
    // Made once from the model's names; a label lives as long as the program.
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> made;
        for (int k = 0; const char* name = object_kind_name(k); k++) made.push_back(kind_label_prefix + std::string(name));
        return made;
    }();
    return kind >= 0 && kind < static_cast<int>(labels.size()) ? labels[kind].c_str() : nullptr;
}

void handle_sel12_keys(editor_selection& sel, bool& latch, const editor_input& in) {
    if (latch) {
        if (held(in, editor_action::sel1_up)) sel.sel1++;
        if (held(in, editor_action::sel1_down) && sel.sel1 > 0) sel.sel1--;
        if (held(in, editor_action::sel2_up)) sel.sel2++;
        if (held(in, editor_action::sel2_down) && sel.sel2 > 0) sel.sel2--;
    }
    update_latch(latch, in,
                 {editor_action::sel1_up, editor_action::sel1_down, editor_action::sel2_up, editor_action::sel2_down});
}

void object_left_click(level_document& d, const editor_selection& sel, grid_cell c) {
    if (d.warp_end_pending) {
        // The end goes to the current last object; with none left there is
        // nothing to receive it and the request simply ends.
        if (d.lvl.object_count > 0) {
            object& last = d.lvl.objects[d.lvl.object_count - 1];
            last.param = c.x;
            last.amount = c.y;
        }
        d.warp_end_pending = false;
        return;
    }
    if (d.lvl.object_count >= level_object_slots) return;  // every slot is in use
    place_object(d, sel, c);
}

bool object_remove_last(level& lvl) {
    if (lvl.object_count <= 0) return false;
    lvl.object_count--;
    for (int i = lvl.object_count; i < level_object_slots; i++) lvl.objects[i].tex = -1;
    return true;
}

void draw_object_markers(editor_state& s, BITMAP* target) {
    // At the default zoom these are the game's draw_2d routines.
    draw_combatant_2d(target, s.res.combatants[0], s.view.center, s.view.zoom);
    for (const object& o : s.doc.lvl.objects)
        if (o.tex >= 0) draw_object_2d(target, o, s.view.center, s.res.pictures, s.view.zoom);
}

void draw_object_status(const editor_state& s, BITMAP* target) {
    textf_at(target, 1, 1, Cwhite, "i:%d", object_value_of_height(s.selection.cur_height));
    textf_at(target, 10, 115, Cwhite, "Number:%d", s.doc.lvl.object_count);
    textf_at(target, 110, 10, Cwhite, "Amnt:%d", s.selection.sel1);
    if (s.doc.warp_end_pending)
        text_at(target, "Place Warp End", 110, 20, Cwhite);
    else if (const char* label = object_kind_label(s.selection.sel2))
        text_at(target, label, 110, 20, Cwhite);
}

}  // namespace kzx7
