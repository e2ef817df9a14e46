/*
 * Hit-tests and edits the things drawn on the editor's top view. thing_at turns a screen pixel
 * into cell coordinates and picks the nearest object, Warp end or navigation point within
 * marker_reach. thing_cell and move_thing read and write a thing's cell according to its kind.
 * Removal shifts the later entries down a slot and marks the freed last entry as unused.
 */
#include "edit/level_things.h"

#include <cmath>

#include "model/top_view_scale.h"

namespace kzx7 {

namespace {

// A marker's middle is the middle of its cell.
constexpr double marker_reach = 0.75;

// Expects i to lie within 0 to level_object_slots - 1, as the loop in thing_at gives.
bool live_object(const level& lvl, int i) { return i < lvl.object_count && lvl.objects[i].tex >= 0; }

}  // namespace

level_thing thing_at(const level& lvl, int sx, int sy, const vector& view_center) {
    return thing_at(lvl, sx, sy, view_center, top_cell_pixels);
}

level_thing thing_at(const level& lvl, int sx, int sy, const vector& view_center, int cell_pixels) {
    // The screen position in cells, measured like the markers' middles.
    const double mx = (sx - screen_x / 2.0) / cell_pixels + view_center.x - 0.5;
    const double my = (sy - screen_y / 2.0) / cell_pixels + view_center.y - 0.5;
    level_thing best;
    double best_distance = marker_reach;
    auto consider = [&](double x, double y, level_thing::kind_id kind, int index) {
        const double d = std::hypot(x - mx, y - my);
        // Because the test is <=, a later candidate wins a tie: a Warp end wins over its own
        // point, and a navigation point wins over an object at the same distance.
        if (d <= best_distance) {
            best_distance = d;
            best = {kind, index};
        }
    };
    for (int i = 0; i < level_object_slots; i++) {
        if (!live_object(lvl, i)) continue;
        const object& o = lvl.objects[i];
        consider(o.pos.x, o.pos.y, level_thing::object, i);
        if (o.kind == kind_warp_point) consider(o.param, o.amount, level_thing::warp_end, i);
    }
    for (int i = 0; i < lvl.nav_count && i < nav_block_size; i++)
        if (lvl.navs[i].type != -1) consider(lvl.navs[i].pos.x, lvl.navs[i].pos.y, level_thing::nav_point, i);
    return best;
}

grid_cell thing_cell(const level& lvl, level_thing t) {
    switch (t.kind) {
        case level_thing::object: {
            const object& o = lvl.objects[t.index];
            // lround rounds halves away from zero, so x = 3.5 gives column 4.
            return {static_cast<int>(std::lround(o.pos.x)), static_cast<int>(std::lround(o.pos.y))};
        }
        // t.index must be a valid slot of its kind, as thing_at returns it; it is not checked
        // here.
        case level_thing::warp_end: return {lvl.objects[t.index].param, lvl.objects[t.index].amount};
        case level_thing::nav_point: {
            const Nav_point& p = lvl.navs[t.index];
            return {static_cast<int>(std::lround(p.pos.x)), static_cast<int>(std::lround(p.pos.y))};
        }
        default: return {-1, -1};
    }
}

void move_thing(level& lvl, level_thing t, grid_cell c) {
    switch (t.kind) {
        case level_thing::object:
            lvl.objects[t.index].pos.x = c.x;
            lvl.objects[t.index].pos.y = c.y;
            break;
        case level_thing::warp_end:
            lvl.objects[t.index].param = c.x;
            lvl.objects[t.index].amount = c.y;
            break;
        case level_thing::nav_point:
            lvl.navs[t.index].pos.x = c.x;
            lvl.navs[t.index].pos.y = c.y;
            break;
        default: break;
    }
}

void remove_object(level& lvl, int slot) {
    // Out-of-range slots are ignored, and so are slots at or beyond the array size even when
    // object_count is larger than that.
    if (slot < 0 || slot >= lvl.object_count || slot >= level_object_slots) return;
    for (int i = slot; i + 1 < lvl.object_count; i++) lvl.objects[i] = lvl.objects[i + 1];
    lvl.object_count--;
    // Marking the freed slot with tex -1 makes live_object skip it.
    lvl.objects[lvl.object_count].tex = -1;
}

void remove_nav_point(level& lvl, int point) {
    const int count = lvl.nav_count;
    // A nav_count above the block size makes the call do nothing.
    if (point < 0 || point >= count || count > nav_block_size) return;
    for (int i = point; i + 1 < count; i++) lvl.navs[i] = lvl.navs[i + 1];
    lvl.nav_count--;
    // As when the last point is removed, only the type says the entry is free.
    lvl.navs[count - 1].type = -1;
    // Links to the points that moved follow them; links beyond the placed
    // points name entries that did not move. Free entries keep theirs.
    for (int i = 0; i < lvl.nav_count; i++)
        for (int& to : lvl.navs[i].next) {
            // For example, removing point 2 of 5 turns links to 2 into -1 and links to 3 and 4
            // into 2 and 3, while a link to 7 stays.
            if (to == point)
                to = -1;
            else if (to > point && to < count)
                to--;
        }
}

}  // namespace kzx7
