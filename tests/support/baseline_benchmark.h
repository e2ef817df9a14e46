// The baseline every frame benchmark reports against: a bare full-frame
// blit of the 640 x 480 back buffer to a stand-in for the screen, plus the
// clear that follows it in every frame. Register it in each benchmark
// program with BENCHMARK(BM_BareClearAndBlit) so ratios come from one run.
#pragma once

#include <benchmark/benchmark.h>

#include "headless.h"

inline void BM_BareClearAndBlit(benchmark::State& state) {
    BITMAP* back = make_bitmap();
    BITMAP* screen_stand_in = make_bitmap();
    for (auto _ : state) {
        blit(back, screen_stand_in, 0, 0, 0, 0, 640, 480);
        clear_to_color(back, 0);
    }
    destroy_bitmap(back);
    destroy_bitmap(screen_stand_in);
}
