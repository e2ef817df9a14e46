// The editor's worst frame (all 96 window cells walls, textures alternating
// from cell to cell) against a bare full-frame clear plus blit of the back
// buffer, measured in the same run.
#include <benchmark/benchmark.h>
#include <memory>

#include "baseline_benchmark.h"
#include "editor/editor_frame.h"
#include "editor/editor_input.h"
#include "headless.h"
#include "pictures/picture_cache.h"
#include "screen/text_output.h"

using namespace kzx7;

namespace {

BENCHMARK(BM_BareClearAndBlit);

void BM_WorstEditorFrame(benchmark::State& state) {
    set_text_mode(-1);
    auto s = std::make_unique<editor_state>(project_textures());
    for (int x = 0; x < 50; x++)
        for (int y = 0; y < 50; y++) s->doc.lvl.grid[x][y] = {256 + (x + y) % 2, 10};
    BITMAP* back = make_bitmap();
    BITMAP* screen_stand_in = make_bitmap();
    reset_input(300, 300);
    const editor_input input = allegro_input();
    for (auto _ : state) run_editor_frame(*s, input, back, screen_stand_in);
    state.counters["cache_bytes"] = static_cast<double>(picture_cache_bytes(s->res.pictures));
    destroy_bitmap(back);
    destroy_bitmap(screen_stand_in);
}
BENCHMARK(BM_WorstEditorFrame);

}  // namespace
