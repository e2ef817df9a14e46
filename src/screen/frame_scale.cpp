#include "screen/frame_scale.h"

#include <allegro.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "model/world.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kzx7 {

namespace {

// Read by the frame loop and, through the GUI toolkit, anywhere the pointer is.
std::atomic<int> current_scale{1};

// Desktops count in whole pixels: 640 N <= 0.9 W is 6400 N <= 9 W.
bool fits(int n, int width, int height) {
    return 10LL * screen_x * n <= 9LL * width && 10LL * screen_y * n <= 9LL * height;
}

// One frame row widened n times into `out` (width * n bytes).
void widen_row(const unsigned char* in, int width, int n, unsigned char* out) {
    int done = 0;
#if defined(__SSE2__)
    // Sixteen pixels at a time: each byte paired with itself (twice for 4).
    if (n == 2 || n == 4) {
        for (; done + 16 <= width; done += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done));
            const __m128i low = _mm_unpacklo_epi8(v, v), high = _mm_unpackhi_epi8(v, v);
            __m128i* to = reinterpret_cast<__m128i*>(out + n * done);
            if (n == 2) {
                _mm_storeu_si128(to, low);
                _mm_storeu_si128(to + 1, high);
            } else {
                _mm_storeu_si128(to, _mm_unpacklo_epi16(low, low));
                _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(low, low));
                _mm_storeu_si128(to + 2, _mm_unpacklo_epi16(high, high));
                _mm_storeu_si128(to + 3, _mm_unpackhi_epi16(high, high));
            }
        }
    }
#endif
    in += done;
    out += n * done;
    width -= done;
    switch (n) {
        case 2:
            for (int x = 0; x < width; x++) {
                const std::uint16_t two = static_cast<std::uint16_t>(in[x] * 0x0101u);
                std::memcpy(out + 2 * x, &two, 2);
            }
            break;
        case 4:
            for (int x = 0; x < width; x++) {
                const std::uint32_t four = in[x] * 0x01010101u;
                std::memcpy(out + 4 * x, &four, 4);
            }
            break;
        default:
            for (int x = 0; x < width; x++) std::memset(out + n * x, in[x], static_cast<std::size_t>(n));
    }
}

}  // namespace

int frame_scale() { return current_scale.load(std::memory_order_relaxed); }

void set_frame_scale(int n) {
    current_scale.store(std::clamp(n, smallest_frame_scale, largest_frame_scale), std::memory_order_relaxed);
}

int frame_pixel_of(int window_pixel) {
    // Floor division: a pointer left of the window stays left of the frame.
    const int n = frame_scale();
    return window_pixel >= 0 ? window_pixel / n : -((-window_pixel + n - 1) / n);
}

int frame_mouse_x() { return frame_pixel_of(mouse_x); }
int frame_mouse_y() { return frame_pixel_of(mouse_y); }

int frame_scale_for_desktop(int width, int height) {
    int n = smallest_frame_scale;
    while (n < largest_frame_scale && fits(n + 1, width, height)) n++;
    return n;
}

void present_frame(BITMAP* frame, BITMAP* target) { present_frame(frame, target, frame_scale()); }

void present_frame(BITMAP* frame, BITMAP* target, int n) {
    if (n <= 1 || !is_memory_bitmap(frame) || bitmap_color_depth(frame) != 8 || bitmap_color_depth(target) != 8) {
        blit(frame, target, 0, 0, 0, 0, frame->w, frame->h);
        return;
    }
    n = std::min(n, largest_frame_scale);
    // Only whole frame pixels that land on the target are written; the
    // target's line pointers come through bmp_write_line, so a screen
    // bitmap learns which lines changed.
    const int columns = std::min(frame->w, target->w / n);
    const int rows = std::min(frame->h, target->h / n);
    if (columns <= 0 || rows <= 0) return;
    const std::size_t bytes = static_cast<std::size_t>(columns) * n;
    acquire_bitmap(target);
    for (int y = 0; y < rows; y++) {
        // The row is widened into its first line, which the others copy.
        auto* first = reinterpret_cast<unsigned char*>(bmp_write_line(target, n * y));
        widen_row(frame->line[y], columns, n, first);
        for (int r = 1; r < n; r++)
            std::memcpy(reinterpret_cast<unsigned char*>(bmp_write_line(target, n * y + r)), first, bytes);
    }
    bmp_unwrite_line(target);
    release_bitmap(target);
}

}  // namespace kzx7
