// Waypoints of the computer-controlled fighters: a type and up to four
// links, by index, to other points of the same block.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/vector.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

enum nav_type {
    nav_free = -1,
    nav_normal = 0,
    nav_guard_point = 1,
    nav_return_route_start = 2,
};
constexpr int nav_type_count = 3;  // the placed types, nav_normal on
constexpr bool known_nav_type(int type) { return type >= nav_normal && type < nav_type_count; }

class Nav_point {
public:
    int type;  // a nav_type, or a number no rule knows
    vector pos;
    int next[4];  // -1: no link

    // Like the game's record, only pos is set here: every block is reset
    // with clear_navs before use.
    Nav_point() : pos(0, 0, 0) {}
    ~Nav_point() {}
};

constexpr int nav_block_size = 50;

void clear_navs(Nav_point* block, int count);

}  // namespace kzx7
KZX7_PUBLIC_END
