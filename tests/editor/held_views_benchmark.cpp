// Drawing the overview (M held) and the findings (F4 held) against a bare
// full-frame clear plus blit of the back buffer, measured in the same run.
// The overview: every cell a wall, textures changing from cell to cell,
// every object slot and navigation point used. The findings: the checks
// run on a level with objects in walls and open floor no one reaches,
// then drawn over the view.
#include <benchmark/benchmark.h>
#include <memory>

#include "baseline_benchmark.h"
#include "editor/findings_view.h"
#include "editor/level_overview.h"
#include "headless.h"
#include "screen/text_output.h"

using namespace kzx7;

namespace {

BENCHMARK(BM_BareClearAndBlit);

void BM_DrawOverview(benchmark::State& state) {
    set_text_mode(-1);
    auto s = std::make_unique<editor_state>(project_textures());
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) s->doc.lvl.grid[x][y] = {256 + (x + y) % 8, 10};
    for (int i = 0; i < level_object_slots; i++) {
        s->doc.lvl.objects[i].kind = kind_shooter;
        s->doc.lvl.objects[i].tex = 0;
        s->doc.lvl.objects[i].pos = vector(i % grid_size, i / grid_size % grid_size, 0);
    }
    s->doc.lvl.object_count = level_object_slots;
    for (int i = 0; i < nav_block_size; i++)
        s->doc.lvl.navs[i].pos = vector(i % grid_size, i / grid_size % grid_size, 0);
    s->doc.lvl.nav_count = nav_block_size;
    BITMAP* back = make_bitmap();
    for (auto _ : state) draw_level_overview(*s, back);
    destroy_bitmap(back);
}
BENCHMARK(BM_DrawOverview);

void BM_DrawFindings(benchmark::State& state) {
    set_text_mode(-1);
    auto s = std::make_unique<editor_state>(project_textures());
    // A walled room in the middle with a Warp In; Shooters standing in its walls.
    for (int i = 15; i <= 35; i++)
        s->doc.lvl.grid[i][15] = s->doc.lvl.grid[i][35] = s->doc.lvl.grid[15][i] = s->doc.lvl.grid[35][i] = {256, 10};
    auto place = [&](int kind, double x, double y) {
        object& o = s->doc.lvl.objects[s->doc.lvl.object_count++];
        o.kind = kind;
        o.tex = 0;
        o.pos = vector(x, y, kind == kind_warp_in ? 2 : 0);
    };
    place(kind_warp_in, 25, 25);
    for (int i = 16; i < 35; i += 2) place(kind_shooter, i, 15);
    s->view.center = vector(20, 16, 0);
    BITMAP* back = make_bitmap();
    for (auto _ : state) draw_findings(*s, back);
    destroy_bitmap(back);
}
BENCHMARK(BM_DrawFindings);

}  // namespace
