// The whole-grid picture from above at its fullest (every cell a wall, 100
// objects, 50 linked points; 35 editor windows drawn and stitched) and the
// first-person picture, against a full-frame clear plus blit measured in
// the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "eye_picture.h"
#include "baseline_benchmark.h"
#include "headless.h"
#include "top_picture.h"

using namespace kzx7;

namespace {

BENCHMARK(BM_BareClearAndBlit);

std::unique_ptr<level> full_level() {
    auto lvl = std::make_unique<level>();
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++)
            lvl->grid[x][y] = {256 + (x * 7 + y) % 10, (x + y) % 3 == 0 ? 0 : 10};
    for (int i = 0; i < level_object_slots; i++) {
        object& o = lvl->objects[i];
        o.tex = 17 + i % 9;
        o.pos = newvector(i % 50, i / 2, 0);
    }
    lvl->object_count = level_object_slots;
    for (int i = 0; i < nav_block_size; i++) {
        Nav_point& p = lvl->navs[i];
        p.type = i % 3;
        p.pos = newvector(i, 49 - i, 0);
        for (int k = 0; k < 4; k++) p.next[k] = (i + 1 + 7 * k) % nav_block_size;
    }
    lvl->nav_count = nav_block_size;
    return lvl;
}

void BM_TopPicture(benchmark::State& state) {
    start_headless_allegro();
    auto lvl = full_level();
    for (auto _ : state) {
        BITMAP* b = draw_top_picture(*lvl, project_pictures(), static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(b);
        destroy_bitmap(b);
    }
}
BENCHMARK(BM_TopPicture)->Arg(50)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_EyePicture(benchmark::State& state) {
    start_headless_allegro();
    auto lvl = full_level();
    const level_settings st = level_settings::from_globals();
    for (auto _ : state) {
        BITMAP* b = draw_eye_picture(*lvl, st, project_pictures(), vector(25.3, 25.2, 0), 0.5, false, 0);
        benchmark::DoNotOptimize(b);
        destroy_bitmap(b);
    }
}
BENCHMARK(BM_EyePicture)->Unit(benchmark::kMillisecond);

}  // namespace
