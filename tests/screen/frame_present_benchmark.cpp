// The frame shown at scale 2 (each pixel a 2 x 2 square of a 1280 x 960
// stand-in for the window, four times the pixels) against the bare clear
// plus blit of the 640 x 480 frame, measured in the same run; and Allegro's
// own stretch_blit doing the same, for comparison.
#include <benchmark/benchmark.h>

#include "baseline_benchmark.h"
#include "benchmark_ratios.h"
#include "headless.h"
#include "screen/frame_scale.h"

using namespace kzx7;

namespace {

BENCHMARK(BM_BareClearAndBlit);

BITMAP* busy_frame() {
    BITMAP* b = make_bitmap();
    for (int y = 0; y < b->h; y++)
        for (int x = 0; x < b->w; x++) b->line[y][x] = static_cast<unsigned char>((x * 7 + y * 13) % 256);
    return b;
}

void BM_PresentAtScale2(benchmark::State& state) {
    BITMAP* back = busy_frame();
    BITMAP* window_stand_in = make_bitmap(1280, 960);
    for (auto _ : state) {
        present_frame(back, window_stand_in, 2);
        clear_to_color(back, 0);
    }
    destroy_bitmap(back);
    destroy_bitmap(window_stand_in);
}
BENCHMARK(BM_PresentAtScale2);

void BM_StretchBlitAtScale2(benchmark::State& state) {
    BITMAP* back = busy_frame();
    BITMAP* window_stand_in = make_bitmap(1280, 960);
    for (auto _ : state) {
        stretch_blit(back, window_stand_in, 0, 0, 640, 480, 0, 0, 1280, 960);
        clear_to_color(back, 0);
    }
    destroy_bitmap(back);
    destroy_bitmap(window_stand_in);
}
BENCHMARK(BM_StretchBlitAtScale2);

const benchmark_ratio present_ratio("scaled present / Allegro's stretch", "BM_PresentAtScale2",
                                    "BM_StretchBlitAtScale2");

}  // namespace
