/*
 * Copies a rectangle clipped to the grid: its cells go column by column, and each live object
 * standing in it has its position (and a Warp end inside the rectangle) shifted to count from the
 * top-left cell. Pasting adds the target cell back, writes only cells on the grid and appends
 * objects after the last used slot.
 */
#include "edit/level_clip.h"

#include <algorithm>

#include "model/cell_geometry.h"

namespace kzx7 {

level_clip copy_clip(const level& lvl, grid_cell a, grid_cell b) {
    level_clip clip;
    const grid_box box = box_on_grid(a, b);
    if (box.empty()) return clip;
    const int left = box.left, right = box.right, top = box.top, bottom = box.bottom;
    clip.width = right - left + 1;
    clip.height = bottom - top + 1;
    for (int x = left; x <= right; x++)
        for (int y = top; y <= bottom; y++) clip.cells.push_back(lvl.grid[x][y]);
    for (int i = 0; i < lvl.object_count && i < level_object_slots; i++) {
        object o = lvl.objects[i];
        int cx = 0, cy = 0;
        // A slot with a tex below 0 is free and is not copied.
        if (o.tex < 0 || !cell_of_point(o.pos.x, o.pos.y, cx, cy) || !box.holds(cx, cy))
            continue;
        o.pos.x -= left;
        o.pos.y -= top;
        // A Warp end outside the rectangle keeps its absolute cell, so wherever the copy is pasted
        // the point still leads to the same end. For example, an end at (40, 10) stays at (40,
        // 10).
        const bool end_inside = o.kind == kind_warp_point && box.holds(o.param, o.amount);
        if (end_inside) {
            o.param -= left;
            o.amount -= top;
        }
        clip.objects.push_back(o);
        clip.end_inside.push_back(end_inside);
    }
    return clip;
}

paste_result paste_clip(level& lvl, const level_clip& clip, grid_cell at) {
    for (int x = 0; x < clip.width; x++)
        for (int y = 0; y < clip.height; y++)
            if (on_grid(at.x + x, at.y + y)) lvl.grid[at.x + x][at.y + y] = clip.cells[x * clip.height + y];
    paste_result r;
    for (std::size_t i = 0; i < clip.objects.size(); i++) {
        object o = clip.objects[i];
        o.pos.x += at.x;
        o.pos.y += at.y;
        if (clip.end_inside[i]) {
            o.param += at.x;
            o.amount += at.y;
        }
        int cx = 0, cy = 0;
        const bool lands =
            cell_of_point(o.pos.x, o.pos.y, cx, cy) && (!clip.end_inside[i] || on_grid(o.param, o.amount));
        // Checking the lower bound too keeps a negative object_count from indexing the array.
        if (!lands || lvl.object_count < 0 || lvl.object_count >= level_object_slots) {
            r.objects_left_out++;
            continue;
        }
        // The pasted position also becomes the object's home.
        o.home = o.pos;
        lvl.objects[lvl.object_count++] = o;
        r.objects_placed++;
    }
    return r;
}

}  // namespace kzx7
