#include "render/internal/ray_march.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "model/cell_geometry.h"
#include "model/helpers.h"

namespace kzx7 {

namespace {

constexpr long long unbounded = 1LL << 60;
// Cell indices below this have edges c +- 0.5 that are doubles and whole
// numbers of units in every binade a grid position can lie in.
constexpr int cells_with_exact_edges = 1 << 30;

double from_bits(std::uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// One coordinate of a ray. After step n it stands at p(n) = p(n - 1) + s,
// rounded to double as the ray's own addition rounds it.
//
// A run starts at a position p of magnitude in [2^e, 2^(e+1)), a whole
// number P of units u = 2^(e-52). While every exact sum p + s stays in that
// binade, it rounds to the nearest multiple of u, so each step adds the
// same whole number Q of units: the nearest whole number to s / u. (When
// s / u lies exactly halfway between two, the rounding would depend on P's
// last bit; the coordinate then takes single steps.)
struct axis_walk {
    double s;
    double per_s;         // 1 / s: only for guessing where a cell ends
    long long base_step;  // the step the current position belongs to
    double base;          // the position after that step
    bool in_run = false;
    double unit = 0;
    long long units = 0, units_per_step = 0;
    double per_units = 0;  // 1 / |units_per_step|: a first guess of a step count
    long long run_steps = 0;  // steps from base_step that the run covers

    // Cell edges met one after the other within the run. Edges of cells
    // from 1 up lie exactly one cell (cell_units) apart, so the step of the
    // next change follows from the last one with whole-number sums, as in
    // Bresenham's walk: `overshoot` is how far past its edge the last change
    // landed (up: 0 .. per_step - 1 units; down: 1 .. per_step units).
    bool regular = false;
    bool up = false;
    int regular_cell = 0;       // the cell entered at the last change
    long long regular_at = 0;   // that change's step
    long long run_end = 0;      // the run's last step
    long long per_step = 0;     // |units_per_step|
    long long overshoot = 0;
    long long cell_units = 0, cell_steps = 0, cell_rest = 0;  // one cell = cell_steps steps + cell_rest units

    axis_walk(double start, double step) : s(step), per_s(1 / step), base_step(0), base(start) { start_run(); }

    double run_position(long long k) const { return static_cast<double>(units + k * units_per_step) * unit; }

    void start_run() {
        in_run = false;
        regular = false;
        std::uint64_t bits;
        std::memcpy(&bits, &base, sizeof bits);
        const int biased = static_cast<int>(bits >> 52 & 0x7ff);
        // Zero, numbers near the subnormals, infinities and NaN take single steps.
        if (biased < 64 || biased == 0x7ff || !std::isfinite(s)) return;
        unit = from_bits(static_cast<std::uint64_t>(biased - 52) << 52);
        const double q = s * from_bits(static_cast<std::uint64_t>(2046 - (biased - 52)) << 52);  // s / u, exactly
        constexpr double two_51 = 2251799813685248.0;
        if (!(std::fabs(q) < two_51)) return;
        // q rounded to the nearest whole number, halves to even, as the
        // addition rounds (the default rounding mode).
        constexpr double shift = 6755399441055744.0;  // 1.5 * 2^52
        const double whole = q >= 0 ? (q + shift) - shift : -((-q + shift) - shift);
        if (std::fabs(q - whole) == 0.5) return;
        const long long magnitude = static_cast<long long>((bits & ((1ULL << 52) - 1)) | (1ULL << 52));
        const bool negative = bits >> 63;
        units = negative ? -magnitude : magnitude;
        units_per_step = static_cast<long long>(whole);
        per_units = units_per_step != 0 ? 1.0 / std::fabs(whole) : 0.0;
        // The magnitude of units + k * units_per_step must stay within
        // [2^52 + 1, 2^53 - 1] for every step of the run: the exact sums,
        // at most half a unit away, then stay in the binade.
        const long long change = negative ? -units_per_step : units_per_step;
        const long long low = (1LL << 52) + 1, high = (1LL << 53) - 1;
        if (change > 0)
            run_steps = (high - magnitude) / change;
        else if (change < 0)
            run_steps = (magnitude - low) / -change;
        else
            run_steps = unbounded;
        in_run = run_steps > 0;
    }

    // The position after step n (n >= base_step).
    double at(long long n) {
        for (;;) {
            if (n == base_step) return base;
            if (in_run) {
                if (n - base_step <= run_steps) return run_position(n - base_step);
                base = run_position(run_steps);
                base_step += run_steps;
            }
            base = base + s;  // one step as the ray takes it
            base_step++;
            start_run();
        }
    }

    // Roughly where the cell index turns from c to the next one: a guess
    // for the search below, which checks it.
    double boundary(int c) const {
        if (s > 0) return c >= 0 ? c + 0.5 : c - 0.5;
        return c >= 1 ? c - 0.5 : c - 1.5;
    }

    // next_change() while the edges follow one another: false when they
    // do not (or no longer) from `from` on.
    bool next_regular_change(int c, long long from, long long limit, long long& next, int& cell) {
        if (!regular || c != regular_cell || from != regular_at) return false;
        const bool short_of_it = up ? overshoot < cell_rest : overshoot <= cell_rest;
        const long long add = cell_steps + (short_of_it ? 1 : 0);
        next = regular_at + add;
        if (next > run_end || next > limit) return regular = false;
        overshoot += add * per_step - cell_units;
        regular_at = next;
        regular_cell = up ? c + 1 : c - 1;
        // Edges below cell 1 are not regular.
        regular = regular_cell >= 1;
        cell = c + (up ? 1 : -1);
        return true;
    }

    // The first step after `from` (whose cell index is c) at which the
    // index is no longer c, with that index in `cell`; limit + 1 when no
    // step up to `limit` changes it. The index nround(p(n)) only ever moves
    // one way as n grows.
    long long next_change(int c, long long from, long long limit, int& cell) {
        long long lo = from;
        for (;;) {
            if (lo >= limit) return limit + 1;
            if (!in_run || lo - base_step >= run_steps) {
                // No run reaches past lo: one single step.
                cell = nround(at(lo + 1));
                if (cell != c) return lo + 1;
                lo++;
                continue;
            }
            const long long hi = std::min(base_step + run_steps, limit);
            if (units_per_step == 0) {  // the coordinate stands still through the run
                lo = hi;
                continue;
            }
            if (c >= 1 && c < cells_with_exact_edges && unit <= 0.5) {
                // For c >= 1 the index leaves c exactly where the position
                // reaches c + 0.5 going up, or drops below c - 0.5 going
                // down (c + 0.5 is a double, and p + 0.5 rounds to no other
                // side of a whole number than p's own), so the step follows
                // from whole numbers of units alone.
                const long long edge = static_cast<long long>((units_per_step > 0 ? c + 0.5 : c - 0.5) / unit);
                const long long ahead = units_per_step > 0 ? edge - units : units - edge;  // > 0 here
                const long long step_units = units_per_step > 0 ? units_per_step : -units_per_step;
                // Steps from base_step: up, the first k with k * step_units >= ahead;
                // down, the first with k * step_units > ahead.
                long long k = static_cast<long long>(static_cast<double>(ahead) * per_units);
                if (units_per_step > 0) {
                    while (k * step_units < ahead) k++;
                    while (k > 0 && (k - 1) * step_units >= ahead) k--;
                } else {
                    while (k * step_units <= ahead) k++;
                    while (k > 0 && (k - 1) * step_units > ahead) k--;
                }
                // (Always past lo; should it ever not be, the search below decides.)
                if (base_step + k > hi) {
                    lo = hi;
                    continue;
                }
                if (base_step + k > lo) {
                    cell = nround(run_position(k));
                    // A step shorter than a cell enters the next cell: from
                    // here on the edges follow one another.
                    cell_units = static_cast<long long>(1 / unit);
                    up = units_per_step > 0;
                    regular = step_units < cell_units && cell == (up ? c + 1 : c - 1) && cell >= 1;
                    if (regular) {
                        per_step = step_units;
                        regular_cell = cell;
                        regular_at = base_step + k;
                        run_end = base_step + run_steps;
                        overshoot = k * step_units - ahead;
                        cell_steps = cell_units / per_step;
                        cell_rest = cell_units % per_step;
                    }
                    return base_step + k;
                }
            }
            const double steps = (boundary(c) - run_position(lo - base_step)) * per_s;
            long long k = hi;
            if (steps < 1)
                k = lo + 1;
            else if (steps < static_cast<double>(hi - lo))
                k = lo + static_cast<long long>(std::ceil(steps));
            cell = nround(run_position(k - base_step));
            if (cell == c) {
                while (k < hi && (cell = nround(run_position(k + 1 - base_step))) == c) k++;
                if (k == hi) {
                    lo = hi;
                    continue;
                }
                return k + 1;
            }
            for (int before; k - 1 > lo && (before = nround(run_position(k - 1 - base_step))) != c; k--) cell = before;
            return k;
        }
    }
};

}  // namespace

bool march_ray(grid_row* grid, double x0, double y0, double sx, double sy, int max_steps, ray_stop& stop) {
    if (max_steps < 1) return false;
    axis_walk wx(x0, sx), wy(y0, sy);
    long long n = 1;
    int x = nround(wx.at(1)), y = nround(wy.at(1));
    int next_cell_x = x, next_cell_y = y;
    long long next_x = wx.next_change(x, 1, max_steps, next_cell_x);
    long long next_y = wy.next_change(y, 1, max_steps, next_cell_y);
    for (;;) {
        if (!on_grid(x, y)) return false;
        if (is_wall(grid[x][y])) {
            // The walks may have run ahead of step n: the position comes from fresh ones.
            axis_walk ax(x0, sx), ay(y0, sy);
            stop = ray_stop{static_cast<int>(n - 1), ax.at(n), ay.at(n), x, y};
            return true;
        }
        n = std::min(next_x, next_y);
        if (n > max_steps) return false;
        if (n == next_x) {
            x = next_cell_x;
            if (!wx.next_regular_change(x, n, max_steps, next_x, next_cell_x))
                next_x = wx.next_change(x, n, max_steps, next_cell_x);
        }
        if (n == next_y) {
            y = next_cell_y;
            if (!wy.next_regular_change(y, n, max_steps, next_y, next_cell_y))
                next_y = wy.next_change(y, n, max_steps, next_cell_y);
        }
    }
}

}  // namespace kzx7
