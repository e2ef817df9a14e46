// Waypoints of the computer-controlled fighters: a type and up to four
// links, by index, to other points of the same block.
#pragma once

#include "model/vector.h"

class Nav_point {
public:
    int type;  // -1 free, 0 normal, 1 guard point, 2 return route start
    vector pos;
    int next[4];  // -1: no link

    // Like the game's record, only pos is set here: every block is reset
    // with clear_navs before use.
    Nav_point() : pos(0, 0, 0) {}
    ~Nav_point() {}
};

constexpr int nav_block_size = 50;

void clear_navs(Nav_point* block, int count);
