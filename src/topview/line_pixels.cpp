#include "topview/internal/line_pixels.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>  // _drawing_mode

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kzx7 {

namespace {

using wide = __int128;

wide floor_div(wide a, wide b) {  // b > 0
    wide q = a / b;
    if (a % b != 0 && a < 0) q--;
    return q;
}

wide ceil_div(wide a, wide b) {  // b > 0
    wide q = a / b;
    if (a % b != 0 && a > 0) q++;
    return q;
}

// n bytes of one value: the runs of a line are mostly a few pixels long,
// too short to be worth a call to memset.
void fill_row(unsigned char* row, long long n, unsigned char byte) {
    const std::uint64_t eight = 0x0101010101010101ULL * byte;
    for (; n >= 8; n -= 8, row += 8) std::memcpy(row, &eight, 8);
    if (n >= 4) {
        std::memcpy(row, &eight, 4);
        std::memcpy(row + n - 4, &eight, 4);
    } else if (n > 0) {
        row[0] = byte;
        row[n / 2] = byte;
        row[n - 1] = byte;
    }
}

}  // namespace

void draw_line_pixels(BITMAP* target, int x1, int y1, int x2, int y2, int colour) {
    const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
    const bool x_major = std::llabs(dx) >= std::llabs(dy);
    // Step n (0 .. along) moves the major coordinate by n and the minor one
    // by floor((2 n across + along) / (2 along)): the walk's error term
    // starts at 2 across - along and a tie steps the minor axis.
    const long long along = x_major ? std::llabs(dx) : std::llabs(dy);
    const long long across = x_major ? std::llabs(dy) : std::llabs(dx);
    const int major_dir = (x_major ? dx : dy) >= 0 ? 1 : -1;
    const int minor_dir = (x_major ? dy : dx) >= 0 ? 1 : -1;
    const long long major0 = x_major ? x1 : y1, minor0 = x_major ? y1 : x1;

    const long long left = target->clip ? target->cl : 0, right = (target->clip ? target->cr : target->w) - 1;
    const long long top = target->clip ? target->ct : 0, bottom = (target->clip ? target->cb : target->h) - 1;
    const long long major_lo = x_major ? left : top, major_hi = x_major ? right : bottom;
    const long long minor_lo = x_major ? top : left, minor_hi = x_major ? bottom : right;

    // The steps whose major coordinate is inside.
    long long first = major_dir > 0 ? major_lo - major0 : major0 - major_hi;
    long long last = major_dir > 0 ? major_hi - major0 : major0 - major_lo;
    first = std::max(first, 0LL);
    last = std::min(last, along);
    // The minor offsets that are inside, and the steps that reach them.
    const long long offset_lo = minor_dir > 0 ? minor_lo - minor0 : minor0 - minor_hi;
    const long long offset_hi = minor_dir > 0 ? minor_hi - minor0 : minor0 - minor_lo;
    const wide twice_along = 2 * static_cast<wide>(along);
    if (across == 0) {
        if (offset_lo > 0 || offset_hi < 0) return;
    } else {
        const wide twice_across = 2 * static_cast<wide>(across);
        const wide from = ceil_div(twice_along * offset_lo - along, twice_across);
        const wide to = floor_div(twice_along * (static_cast<wide>(offset_hi) + 1) - along - 1, twice_across);
        if (from > last || to < first) return;
        // A bound that narrows the steps lies between first and last: it fits in 64 bits.
        if (from > first) first = static_cast<long long>(from);
        if (to < last) last = static_cast<long long>(to);
    }
    if (first > last) return;

    // The error term from the first visible step on, in 64 bits: it stays
    // below 2 along.
    const wide start = 2 * static_cast<wide>(first) * across + along;
    long long offset = along == 0 ? 0 : static_cast<long long>(start / twice_along);
    const long long rest = along == 0 ? 0 : static_cast<long long>(start % twice_along);
    const long long rest_step = 2 * across, rest_wrap = 2 * along;
    // A plain 8-bit memory bitmap in solid mode takes its pixels directly;
    // anything else goes through putpixel, as line() does.
    const bool direct = is_memory_bitmap(target) && bitmap_color_depth(target) == 8 &&
                        _drawing_mode == DRAW_MODE_SOLID;
    // Inside the clipping rectangle both coordinates fit an int.
    const int major_start = static_cast<int>(major0 + major_dir * first);
    const int minor_start = static_cast<int>(minor0 + minor_dir * offset);
    const long long count = last - first + 1;
    const unsigned char byte = static_cast<unsigned char>(colour);
    if (!direct) {
        int major = major_start, minor = minor_start;
        long long error = rest;
        for (long long n = 0; n < count; n++) {
            putpixel(target, x_major ? major : minor, x_major ? minor : major, colour);
            major += major_dir;
            error += rest_step;
            if (error >= rest_wrap) {
                error -= rest_wrap;
                minor += minor_dir;
            }
        }
        return;
    }
    // Directly, a run at a time: the pixels that share a minor coordinate.
    // A run ends where the error term wraps; after the first, the runs are
    // `whole` or `whole + 1` steps long, as the remainder decides.
    auto runs = [&](auto fill) {
        int major = major_start, minor = minor_start;
        long long left = count;
        if (rest_step == 0) {
            fill(major, minor, left);
            return;
        }
        long long run = (rest_wrap - rest + rest_step - 1) / rest_step;
        long long error = rest + run * rest_step - rest_wrap;  // 0 .. rest_step - 1 from here on
        const long long whole = rest_wrap / rest_step, remainder = rest_wrap % rest_step;
        for (;;) {
            const long long n = std::min(run, left);
            fill(major, minor, n);
            left -= n;
            if (left == 0) return;
            major += major_dir * static_cast<int>(n);
            minor += minor_dir;
            // With a mask, not a branch: the longer runs follow no pattern
            // the processor could predict.
            const long long longer = -static_cast<long long>(error < remainder);
            run = whole - longer;
            error += (rest_step & longer) - remainder;
        }
    };
    if (x_major) {
        runs([&](int major, int minor, long long n) {
            fill_row(target->line[minor] + (major_dir > 0 ? major : major - n + 1), n, byte);
        });
    } else {
        runs([&](int major, int minor, long long n) {
            for (long long k = 0; k < n; k++) target->line[major + major_dir * k][minor] = byte;
        });
    }
}

}  // namespace kzx7
