// The level contents drawn over the grid at their fullest: 100 object markers
// (nine pictures, from the editor's cache) and 50 navigation points with four
// links each, against a bare full-frame clear plus blit measured in the same run.
#include <benchmark/benchmark.h>

#include <memory>

#include "editor/nav_mode.h"
#include "editor/object_mode.h"
#include "baseline_benchmark.h"
#include "headless.h"
#include "screen/text_output.h"
#include "pictures/picture_cache.h"

using namespace kzx7;

namespace {

BENCHMARK(BM_BareClearAndBlit);

std::unique_ptr<editor_state> full_level() {
    auto s = std::make_unique<editor_state>(project_textures());
    for (int i = 0; i < level_object_slots; i++) {
        object& o = s->doc.lvl.objects[i];
        o.tex = 17 + i % 9;
        o.pos = newvector(19 + i % 12, 21 + i / 12 % 8, 0);
    }
    s->doc.lvl.object_count = level_object_slots;
    for (int i = 0; i < nav_block_size; i++) {
        Nav_point& p = s->doc.lvl.navs[i];
        p.type = i % 3;
        p.pos = newvector(19 + i % 12, 21 + i / 12, 0);
        for (int k = 0; k < 4; k++) p.next[k] = (i + 1 + 7 * k) % nav_block_size;
    }
    s->doc.lvl.nav_count = nav_block_size;
    return s;
}

void BM_HundredObjectMarkers(benchmark::State& state) {
    auto s = full_level();
    BITMAP* back = make_bitmap();
    for (auto _ : state) draw_object_markers(*s, back);
    state.counters["cache_bytes"] = static_cast<double>(picture_cache_bytes(s->res.pictures));
    destroy_bitmap(back);
}
BENCHMARK(BM_HundredObjectMarkers);

// The same markers as a game draws them, each with the datafile: every
// picture unpacked again for every marker.
void BM_HundredObjectMarkersFromDatafile(benchmark::State& state) {
    auto s = full_level();
    BITMAP* back = make_bitmap();
    for (auto _ : state)
        for (object& o : s->doc.lvl.objects) o.draw_2d(back, s->doc.lvl.grid, s->view.center, 0.0, s->res.textures);
    destroy_bitmap(back);
}
BENCHMARK(BM_HundredObjectMarkersFromDatafile);

void BM_FiftyLinkedNavPoints(benchmark::State& state) {
    set_text_mode(-1);
    auto s = full_level();
    BITMAP* back = make_bitmap();
    for (auto _ : state) draw_level_navs(*s, back);
    destroy_bitmap(back);
}
BENCHMARK(BM_FiftyLinkedNavPoints);

}  // namespace
