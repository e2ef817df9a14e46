// A level that uses everything the view from above draws: walls of several
// textures, heights and flat colours along the grid's edges and in the
// middle, a picture number the datafile lacks, objects of every kind (one
// off the grid, one a Warp Point with its end), a combatant, and navigation
// points with links both ways, to themselves, far off and to no point.
#pragma once

#include <memory>

#include "model/level.h"
#include "model/swarden.h"

namespace kzx7 {

inline std::unique_ptr<level> top_view_scene() {
    auto lvl = std::make_unique<level>();
    for (int i = 0; i < 50; i++) {
        lvl->grid[i][0] = {256 + i % 5, 10};
        lvl->grid[0][i] = {256 + 2, 20};
        lvl->grid[i][49] = {256 + 7, 30};
        lvl->grid[49][i] = {256 + 8, 100};
    }
    for (int x = 20; x < 31; x++) lvl->grid[x][22] = {256 + 3, 10};
    lvl->grid[24][26] = {Cred, 10};
    lvl->grid[27][27] = {256 + 999, 40};  // no such picture: the label only
    lvl->grid[28][25] = {256, 10000};
    for (int kind = 0; kind <= 10; kind++) {
        object& o = lvl->objects[lvl->object_count++];
        o.pos = vector(21 + kind, 24 + kind % 3, 0);
        o.tex = 16 + kind;
        o.kind = kind;
    }
    object& warp = lvl->objects[9];
    warp.param = 30;
    warp.amount = 20;
    object& beside = lvl->objects[lvl->object_count++];
    beside.pos = vector(-1, 25, 0);
    beside.tex = 5;
    beside.kind = 3;
    clear_navs(lvl->navs, nav_block_size);
    const double places[][2] = {{22, 27}, {26, 27}, {26, 23}, {23, 21}, {48, 48}, {25, 25}};
    for (const auto& p : places) {
        Nav_point& n = lvl->navs[lvl->nav_count];
        n.type = lvl->nav_count % 4 == 3 ? nav_free : lvl->nav_count % 3;
        n.pos = vector(p[0], p[1], 0);
        n.next[0] = (lvl->nav_count + 1) % 6;
        lvl->nav_count++;
    }
    lvl->navs[1].next[1] = 0;   // both ways
    lvl->navs[2].next[1] = 2;   // to itself
    lvl->navs[3].next[1] = 40;  // a point reset at (0, 0)
    lvl->navs[5].next[2] = 77;  // no point of the block
    return lvl;
}

}  // namespace kzx7
