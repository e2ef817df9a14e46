// The list the designer chooses an object's kind from: every named kind
// as a tile with its picture (the texture that shows it, where the
// datafile has one) and its number and name, laid over the middle of the
// frame. The chosen kind's tile is framed in yellow, the one under the
// pointer in white, the others in a dark grey.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/object.h>

struct BITMAP;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct picture_cache;

constexpr int listed_kind_count = kind_warp_point + 1;  // kinds 0 .. 9
constexpr int kind_tile_frame_colour = 170;             // a dark grey, apart from the pointed tile's white

// Where the tiles stand: tile k is column k % columns, row k / columns.
struct kind_list_layout {
    int left, top, right, bottom;  // the panel, both corners included
    int first_left, first_top;     // tile 0's corner
    int tile_width, tile_height, gap, columns;
};
kind_list_layout kind_list_placement();

// The kind whose tile holds frame pixel (x, y), or -1 (a gap, the title, outside).
int kind_list_kind_at(int x, int y);
// The texture number whose picture stands for `kind`, or -1 for a kind
// with none (kind 0, and numbers that name no kind).
int kind_picture_texture(int kind);

void draw_kind_list(BITMAP* target, picture_cache& pictures, int chosen_kind, int pointed_kind);

}  // namespace kzx7
KZX7_PUBLIC_END
