// A picture stretched over a 50 x 50 cell square of the top view, drawn the
// cheapest exact way: a square wholly inside the target's clipping rectangle
// is a plain copy of the cached 50 x 50 picture; one that is cut by the edge
// is stretched from the full square.
#pragma once

#include <cstring>

struct BITMAP;

namespace kzx7 {

// `small` is `square`'s top-left `side` x `side` corner already stretched to
// 50 x 50 (it may be nullptr when `side` is not positive).
void draw_cell_picture(BITMAP* target, BITMAP* square, int side, BITMAP* small, int left, int top);
// The same for a cell `cell` pixels wide, `small` being that size.
void draw_cell_picture(BITMAP* target, BITMAP* square, int side, BITMAP* small, int left, int top, int cell);

// One row of a cell, `n` bytes: in whole 8-byte words (the last
// overlapping the one before), which the compiler keeps inline; cells of 9
// and 25 pixels would cost a call to memcpy each row otherwise.
inline void copy_cell_row(unsigned char* to, const unsigned char* from, int n) {
    if (n < 8) {
        std::memcpy(to, from, static_cast<std::size_t>(n));
        return;
    }
    int i = 0;
    for (; i + 8 <= n; i += 8) std::memcpy(to + i, from + i, 8);
    if (i < n) std::memcpy(to + n - 8, from + n - 8, 8);
}

}  // namespace kzx7
