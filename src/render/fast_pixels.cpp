#include "render/internal/fast_pixels.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>  // _drawing_mode

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kzx7 {

namespace {

// Sizes up to which the stretch is known to match Allegro's; beyond them
// (never reached by the views) Allegro draws.
constexpr long long largest_source = 4096;
constexpr long long largest_destination = 1LL << 22;
constexpr int widest_visible = 2048;  // the column table's size

bool plain_8bit_memory(BITMAP* b) { return is_memory_bitmap(b) && bitmap_color_depth(b) == 8; }

// Every pixel of `from` that is not colour 0 onto `to`.
void copy_masked(const unsigned char* from, unsigned char* to, int n) {
    int k = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; k + 16 <= n; k += 16) {
        const __m128i picture = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + k));
        const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + k));
        const __m128i clear = _mm_cmpeq_epi8(picture, zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + k),
                         _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, picture)));
    }
#endif
    // Without a branch on the picture, which would be mispredicted at every
    // see-through pixel.
    for (; k < n; k++) {
        const unsigned char keep = from[k] == 0 ? 0xff : 0;
        to[k] = static_cast<unsigned char>((to[k] & keep) | from[k]);
    }
}

// The clipping rectangle as half-open ranges.
void clip_of(BITMAP* b, long long& left, long long& top, long long& right, long long& bottom) {
    if (b->clip) {
        left = b->cl, top = b->ct, right = b->cr, bottom = b->cb;
    } else {
        left = 0, top = 0, right = b->w, bottom = b->h;
    }
}

}  // namespace

void stretch_pixels(BITMAP* source, BITMAP* target, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh,
                    bool masked) {
    long long left, top, right, bottom;
    clip_of(target, left, top, right, bottom);
    const long long x_from = std::max<long long>(dx, left), x_to = std::min<long long>(static_cast<long long>(dx) + dw, right);
    const long long y_from = std::max<long long>(dy, top), y_to = std::min<long long>(static_cast<long long>(dy) + dh, bottom);
    const bool ours = plain_8bit_memory(source) && plain_8bit_memory(target) && sw > 0 && sh > 0 && dw > 0 &&
                      dh > 0 && sw <= largest_source && sh <= largest_source && dw <= largest_destination &&
                      dh <= largest_destination && x_to - x_from <= widest_visible;
    if (!ours) {
        if (masked)
            masked_stretch_blit(source, target, sx, sy, sw, sh, dx, dy, dw, dh);
        else
            stretch_blit(source, target, sx, sy, sw, sh, dx, dy, dw, dh);
        return;
    }
    if (x_from >= x_to || y_from >= y_to) return;

    // Source column of each visible destination column, stepped as a
    // whole quotient and a remainder.
    int columns[widest_visible];
    const int width = static_cast<int>(x_to - x_from);
    {
        const long long first = (x_from - dx) * sw;
        long long whole = first / dw, rest = first % dw;
        const long long step_whole = sw / dw, step_rest = sw % dw;
        for (int k = 0; k < width; k++) {
            columns[k] = sx + static_cast<int>(whole);
            whole += step_whole;
            rest += step_rest;
            const bool carry = rest >= dw;  // without a branch: the carries follow no pattern
            rest -= carry ? dw : 0;
            whole += carry;
        }
    }
    // One row of the stretched picture, made again only when the source
    // row changes: a picture stretched taller repeats its rows.
    unsigned char row[widest_visible];
    long long row_made_from = -1;
    const long long first = (y_from - dy) * sh;
    long long whole = first / dh, rest = first % dh;
    const long long step_whole = sh / dh, step_rest = sh % dh;
    for (long long y = y_from; y < y_to; y++) {
        if (whole != row_made_from) {
            const unsigned char* from = source->line[sy + whole];
            int k = 0;
            for (; k + 4 <= width; k += 4) {
                row[k] = from[columns[k]];
                row[k + 1] = from[columns[k + 1]];
                row[k + 2] = from[columns[k + 2]];
                row[k + 3] = from[columns[k + 3]];
            }
            for (; k < width; k++) row[k] = from[columns[k]];
            row_made_from = whole;
        }
        unsigned char* to = target->line[y] + x_from;
        if (masked)
            copy_masked(row, to, width);
        else
            std::memcpy(to, row, static_cast<size_t>(width));
        whole += step_whole;
        rest += step_rest;
        const bool carry = rest >= dh;
        rest -= carry ? dh : 0;
        whole += carry;
    }
}

void fill_pixels(BITMAP* target, int x1, int y1, int x2, int y2, int colour) {
    if (!plain_8bit_memory(target) || _drawing_mode != DRAW_MODE_SOLID) {
        rectfill(target, x1, y1, x2, y2, colour);
        return;
    }
    long long left, top, right, bottom;
    clip_of(target, left, top, right, bottom);
    const long long x_from = std::max<long long>(std::min(x1, x2), left);
    const long long x_to = std::min<long long>(static_cast<long long>(std::max(x1, x2)) + 1, right);
    const long long y_from = std::max<long long>(std::min(y1, y2), top);
    const long long y_to = std::min<long long>(static_cast<long long>(std::max(y1, y2)) + 1, bottom);
    if (x_from >= x_to) return;
    const size_t width = static_cast<size_t>(x_to - x_from);
    if (width >= 4 && width <= 8) {
        // The views' narrow columns: two four-byte stores a row, overlapping.
        const std::uint32_t four = 0x01010101u * static_cast<unsigned char>(colour);
        for (long long y = y_from; y < y_to; y++) {
            unsigned char* to = target->line[y] + x_from;
            std::memcpy(to, &four, 4);
            std::memcpy(to + width - 4, &four, 4);
        }
        return;
    }
    for (long long y = y_from; y < y_to; y++) std::memset(target->line[y] + x_from, colour, width);
}

}  // namespace kzx7
