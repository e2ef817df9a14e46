// The grid cells a straight segment passes, decided exactly: a cell counts
// when the segment has at least one point in common with its closed square
// (x - 0.5 .. x + 0.5, y - 0.5 .. y + 0.5), so a segment through the corner
// where four cells meet passes all four, and one that runs along the edge
// between two cells passes both. The coordinates are taken as the exact
// values of the doubles given; no rounding decides a case.
#pragma once

#include <vector>

namespace kzx7 {

struct cell_index {
    int x, y;
    bool operator==(const cell_index& o) const { return x == o.x && y == o.y; }
};

// The cells of the grid that the segment from (ax, ay) to (bx, by) passes,
// ordered along it from (ax, ay). Cells off the grid are left out; the
// coordinates must be finite.
std::vector<cell_index> cells_on_segment(double ax, double ay, double bx, double by);

// -1, 0 or +1: on which side of the line through a and b the point c lies
// (+1: to the left when looking from a to b in a y-up frame), exactly.
int exact_side(double ax, double ay, double bx, double by, double cx, double cy);

}  // namespace kzx7
