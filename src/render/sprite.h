// The sprite list: billboards of the first-person view, a fixed array of
// records in which a negative texture number marks a free slot. The list
// belongs to its caller; draw_map reads 50 records.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/vector.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int sprite_list_size = 50;

struct sprite {
    vector pos;   // relative to the eye: x, y in the grid plane, z the height
    double size;  // world units: size 1 stands as tall as a height-10 wall
    int tex;      // texture number of its picture; negative: the slot is free

    sprite() : pos(), size(1.0), tex(-1) {}
};

// Frees records 0 .. count-1 (tex = -1); pos and size are left stale.
void clear_sprites(sprite list[], int count);
// Fills the first free record among 0 .. count-1; a full list drops the
// sprite silently.
void make_sprite(sprite list[], vector pos, int tex, double size, int count);
void swap_sprites(sprite& a, sprite& b);
// Sorts records 0 .. count-1 farthest first (by full distance, v_mag),
// keeping equal distances in their order. Free records take part too.
void order_sprites(sprite list[], int count);

}  // namespace kzx7
KZX7_PUBLIC_END
