// Which grid cell a world point lies in. Cell [x][y] is the unit square
// centred on the whole-number point (x, y); a point on the edge between two
// cells belongs to the one with the larger index (halves round up), so the
// grid covers -0.5 <= x, y < 49.5. The viewer's walking and everything that
// judges play by cells use this one rule.
#pragma once

#include <kzx7/kzx7_export.h>
#include <kzx7/model/world.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// False for a point off the grid (outside -0.5 <= x, y < 49.5) or not finite;
// otherwise the cell's indices. (nround alone would also give cell 0 for
// points down to -1.5, since it truncates toward zero.)
bool cell_of_point(double x, double y, int& cell_x, int& cell_y);

// A wall: height above 0. Everything else is open floor.
inline bool is_wall(const mappart& cell) { return cell.height > 0; }

}  // namespace kzx7
KZX7_PUBLIC_END
