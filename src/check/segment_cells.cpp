#include "check/internal/segment_cells.h"

#include <algorithm>
#include <cmath>

#include "model/world.h"

namespace kzx7 {

namespace {

// Error-free transformations: a + b = s + e and a * b = p + e exactly
// (two's-complement of rounding, Knuth and Dekker; fma gives the product's
// rounding error in one step).
void two_sum(double a, double b, double& s, double& e) {
    s = a + b;
    const double bv = s - a;
    const double av = s - bv;
    e = (a - av) + (b - bv);
}

void two_product(double a, double b, double& p, double& e) {
    p = a * b;
    e = std::fma(a, b, -p);
}

// Adds b to an expansion: a list of doubles whose exact sum is the value,
// without overlapping bits and by growing magnitude (Shewchuk's
// grow-expansion). Its sign is then the sign of the largest nonzero part.
void grow(std::vector<double>& expansion, double b) {
    double q = b;
    for (double& part : expansion) {
        double sum, err;
        two_sum(q, part, sum, err);
        part = err;
        q = sum;
    }
    expansion.push_back(q);
}

int expansion_sign(const std::vector<double>& expansion) {
    for (auto it = expansion.rbegin(); it != expansion.rend(); ++it)
        if (*it != 0) return *it > 0 ? 1 : -1;
    return 0;
}

// Adds the exact product (p0 + p1) * (q0 + q1), times `sign`, to the expansion.
void add_product(std::vector<double>& expansion, double p0, double p1, double q0, double q1, double sign) {
    const double ps[2] = {p0, p1}, qs[2] = {q0, q1};
    for (double p : ps)
        for (double q : qs) {
            double hi, lo;
            two_product(p, q, hi, lo);
            grow(expansion, sign * lo);
            grow(expansion, sign * hi);
        }
}

// Whether the segment touches the closed square of cell [x][y]. The square
// and the segment are convex: they are apart exactly when one of the axes
// x, y or the segment's normal separates them.
bool touches(double ax, double ay, double bx, double by, int x, int y) {
    const double x0 = x - 0.5, x1 = x + 0.5, y0 = y - 0.5, y1 = y + 0.5;  // exact
    if (std::max(ax, bx) < x0 || std::min(ax, bx) > x1) return false;
    if (std::max(ay, by) < y0 || std::min(ay, by) > y1) return false;
    const int sides[4] = {exact_side(ax, ay, bx, by, x0, y0), exact_side(ax, ay, bx, by, x1, y0),
                          exact_side(ax, ay, bx, by, x0, y1), exact_side(ax, ay, bx, by, x1, y1)};
    const bool all_left = std::all_of(sides, sides + 4, [](int s) { return s > 0; });
    const bool all_right = std::all_of(sides, sides + 4, [](int s) { return s < 0; });
    return !all_left && !all_right;
}

}  // namespace

int exact_side(double ax, double ay, double bx, double by, double cx, double cy) {
    // (b - a) x (c - a), first in doubles; when that is too close to 0 for
    // its rounding to be trusted, again exactly.
    const double left = (bx - ax) * (cy - ay), right = (by - ay) * (cx - ax);
    const double det = left - right;
    const double bound = 1e-14 * (std::fabs(left) + std::fabs(right));
    if (det > bound) return 1;
    if (det < -bound) return -1;

    double dx, dxe, dy, dye, ex, exe, ey, eye;
    two_sum(bx, -ax, dx, dxe);
    two_sum(by, -ay, dy, dye);
    two_sum(cx, -ax, ex, exe);
    two_sum(cy, -ay, ey, eye);
    std::vector<double> expansion;
    expansion.reserve(17);
    add_product(expansion, dx, dxe, ey, eye, 1.0);
    add_product(expansion, dy, dye, ex, exe, -1.0);
    return expansion_sign(expansion);
}

std::vector<cell_index> cells_on_segment(double ax, double ay, double bx, double by) {
    // Only cells whose squares meet the segment's bounding box can count.
    auto first = [](double low) { return std::max(0, static_cast<int>(std::floor(low - 0.5))); };
    auto last = [](double high) { return std::min(grid_size - 1, static_cast<int>(std::ceil(high + 0.5))); };
    const double lowx = std::max(std::min(ax, bx), -1.0), highx = std::min(std::max(ax, bx), double(grid_size));
    const double lowy = std::max(std::min(ay, by), -1.0), highy = std::min(std::max(ay, by), double(grid_size));
    std::vector<cell_index> cells;
    for (int x = first(lowx); x <= last(highx); x++)
        for (int y = first(lowy); y <= last(highy); y++)
            if (touches(ax, ay, bx, by, x, y)) cells.push_back({x, y});

    // Along the segment: by how far the cell's centre lies in its direction.
    const double dx = bx - ax, dy = by - ay;
    std::stable_sort(cells.begin(), cells.end(), [&](const cell_index& p, const cell_index& q) {
        return (p.x - ax) * dx + (p.y - ay) * dy < (q.x - ax) * dx + (q.y - ay) * dy;
    });
    return cells;
}

}  // namespace kzx7
