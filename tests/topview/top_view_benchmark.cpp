// A frame of the view from above at 9 pixels a cell showing the whole
// sample level with its textures (pictures from the cache's 9-pixel
// copies), with and without the layout aids, against the bare clear plus
// blit of the back buffer measured in the same run; and the default 50
// pixels a cell beside it.
#include <benchmark/benchmark.h>
#include <memory>

#include "baseline_benchmark.h"
#include "headless.h"
#include "levelfile/level_loader.h"
#include "model/swarden.h"
#include "pictures/picture_cache.h"
#include "screen/text_output.h"
#include "topview/layout_aids.h"
#include "topview/top_view_zoom.h"

using namespace kzx7;

namespace {

BENCHMARK(BM_BareClearAndBlit);

void top_view_frame(benchmark::State& state, int cell, bool aids) {
    set_text_mode(-1);
    auto lvl = std::make_unique<level>();
    level_settings settings;
    if (!load_level_file(artwork_path("sample.map"), *lvl, settings).ok) {
        state.SkipWithError("sample.map not read");
        return;
    }
    picture_cache pictures(project_textures());
    BITMAP* back = make_bitmap();
    BITMAP* screen_stand_in = make_bitmap();
    const vector center(25, 25, 0);
    swarden first;
    first.pos = center;
    for (auto _ : state) {
        if (aids) draw_layout_ground(back, lvl->grid, center, cell);
        draw_map_2d(back, lvl->grid, center, 0.0, pictures, cell);
        draw_combatant_2d(back, first, center, cell);
        for (const object& o : lvl->objects)
            if (o.tex >= 0) draw_object_2d(back, o, center, pictures, cell);
        draw_navs(back, lvl->navs, lvl->nav_count, center, nav_block_size, cell);
        if (aids) draw_layout_marks(back, *lvl, center, cell);
        blit(back, screen_stand_in, 0, 0, 0, 0, 640, 480);
        clear_to_color(back, 0);
    }
    destroy_bitmap(back);
    destroy_bitmap(screen_stand_in);
}

void BM_WholeSampleLevelAt9(benchmark::State& state) { top_view_frame(state, 9, false); }
BENCHMARK(BM_WholeSampleLevelAt9);
void BM_WholeSampleLevelAt9WithAids(benchmark::State& state) { top_view_frame(state, 9, true); }
BENCHMARK(BM_WholeSampleLevelAt9WithAids);
void BM_SampleLevelAt25(benchmark::State& state) { top_view_frame(state, 25, false); }
BENCHMARK(BM_SampleLevelAt25);
void BM_SampleLevelAt50(benchmark::State& state) { top_view_frame(state, 50, false); }
BENCHMARK(BM_SampleLevelAt50);

}  // namespace
