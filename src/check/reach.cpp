/*
 * Finds the cells a player can reach by a depth-first walk. Every Warp In on open floor seeds a
 * stack, and each popped cell pushes its open side neighbours and the end cells of the Warp Points
 * on it. A cell is marked when it is pushed, so it is pushed at most once and the walk ends. The
 * Warp Point ends are gathered per standing cell before the walk starts, so the order of the
 * objects does not matter.
 */
#include "check/reach.h"

#include <vector>

#include "check/internal/segment_cells.h"
#include "model/cell_geometry.h"

namespace kzx7 {

namespace {

bool open_cell(const level& lvl, int x, int y) { return on_grid(x, y) && !is_wall(lvl.grid[x][y]); }

// The open cell an object stands on, if any.
bool open_cell_of(const level& lvl, const object& o, cell_index& c) {
    return cell_of_point(o.pos.x, o.pos.y, c.x, c.y) && open_cell(lvl, c.x, c.y);
}

}  // namespace

bool live_object(const level& lvl, int i) {
    // The slot limit bounds the array even when object_count is larger than the number of slots.
    return i >= 0 && i < lvl.object_count && i < level_object_slots && lvl.objects[i].tex >= 0;
}

reach_map walk_from_warp_ins(const level& lvl) {
    reach_map map;
    std::vector<cell_index> todo;
    auto reach = [&](int x, int y) {
        // The grid check in open_cell comes first, so a Warp end built from any param and amount
        // never indexes outside map.reached.
        if (!open_cell(lvl, x, y) || map.reached[x][y]) return;
        map.reached[x][y] = true;
        todo.push_back({x, y});
    };
    // Warp Point ends by the cell the point stands on.
    std::vector<cell_index> warps_from[grid_size][grid_size];
    for (int i = 0; i < lvl.object_count && i < level_object_slots; i++) {
        if (!live_object(lvl, i)) continue;
        const object& o = lvl.objects[i];
        cell_index c;
        if (!open_cell_of(lvl, o, c)) continue;
        if (o.kind == kind_warp_in) {
            map.walked = true;
            reach(c.x, c.y);
        } else if (o.kind == kind_warp_point) {
            // The end is stored as it stands; reach checks that it is open floor only when the
            // walk takes it.
            warps_from[c.x][c.y].push_back({o.param, o.amount});
        }
    }
    while (!todo.empty()) {
        const cell_index c = todo.back();
        todo.pop_back();
        reach(c.x + 1, c.y);
        reach(c.x - 1, c.y);
        reach(c.x, c.y + 1);
        reach(c.x, c.y - 1);
        for (const cell_index& end : warps_from[c.x][c.y]) reach(end.x, end.y);
    }
    return map;
}

}  // namespace kzx7
