// A picture stretched over a 50 x 50 cell square of the top view, drawn the
// cheapest exact way: a square wholly inside the target's clipping rectangle
// is a plain copy of the cached 50 x 50 picture; one that is cut by the edge
// is stretched from the full square.
#pragma once

struct BITMAP;

namespace kzx7 {

// `small` is `square`'s top-left `side` x `side` corner already stretched to
// 50 x 50 (it may be nullptr when `side` is not positive).
void draw_cell_picture(BITMAP* target, BITMAP* square, int side, BITMAP* small, int left, int top);
// The same for a cell `cell` pixels wide, `small` being that size.
void draw_cell_picture(BITMAP* target, BITMAP* square, int side, BITMAP* small, int left, int top, int cell);

}  // namespace kzx7
