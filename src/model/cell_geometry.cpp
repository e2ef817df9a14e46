/*
 * Finds a point's cell with nround after a range check: x = 3.5 gives cell 4, and -0.5 gives cell
 * 0.
 */
#include "model/cell_geometry.h"

#include "model/helpers.h"

namespace kzx7 {

bool cell_of_point(double x, double y, int& cell_x, int& cell_y) {
    const double low = -0.5, high = grid_size - 0.5;
    if (!(x >= low && x < high && y >= low && y < high)) return false;
    cell_x = nround(x);
    cell_y = nround(y);
    return true;
}

}  // namespace kzx7
