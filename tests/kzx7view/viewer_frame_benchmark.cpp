// A full viewer frame against a bare full-frame clear plus blit of the back
// buffer, measured in the same run: an open level (rays run to the grid's
// edge), and a busy one whose 200 object slots are all in use, half of them
// projectiles, so that the sprite list is filled from 200 candidates.
#include <benchmark/benchmark.h>

#include <memory>

#include "baseline_benchmark.h"
#include "headless.h"
#include "kzx7view/viewer_frame.h"
#include "kzx7view/viewer_objects.h"
#include "screen/text_output.h"

using namespace kzx7;

namespace {

BENCHMARK(BM_BareClearAndBlit);

void run_frames(benchmark::State& state, bool busy) {
    set_text_mode(-1);
    skyboxtype = 2;
    moon_sun = 26;
    BITMAP* skin = load_bitmap(artwork_path("skin.bmp").c_str(), nullptr);
    auto v = std::make_unique<viewer_state>(project_textures(), skin);
    v->eye.pos = vector(25, 25, 0);
    v->eye.angle = 0.4;
    if (busy) {
        for (int x = 0; x < 50; x++) v->lvl.grid[x][0] = v->lvl.grid[x][49] = {257, 10};
        for (int y = 0; y < 50; y++) v->lvl.grid[0][y] = v->lvl.grid[49][y] = {256 + y % 3, 20};
        for (int i = 0; i < numofobjs; i++) {
            object& o = v->objects[i];
            o.pos = vector(26 + i % 20, 15 + i / 10, 0);
            o.tex = 17 + i % 9;
            if (i % 2) {
                o.source = -1;  // a projectile that stays put in the grid
                o.vel = vector(0, 0, 0);
            } else {
                o.kind = kind_checkpoint;
            }
        }
    }
    BITMAP* back = make_bitmap();
    BITMAP* screen_stand_in = make_bitmap();
    reset_input(300, 300);
    object saved[numofobjs];
    for (int i = 0; i < numofobjs; i++) saved[i] = v->objects[i];
    for (auto _ : state) {
        // Each frame sees the same objects (still projectiles would end).
        state.PauseTiming();
        for (int i = 0; i < numofobjs; i++) v->objects[i] = saved[i];
        state.ResumeTiming();
        run_viewer_frame(*v, back, screen_stand_in, 1.0 / 60);
    }
    destroy_bitmap(back);
    destroy_bitmap(screen_stand_in);
    destroy_bitmap(skin);
}

void BM_ViewerFrameOpenLevel(benchmark::State& state) { run_frames(state, false); }
BENCHMARK(BM_ViewerFrameOpenLevel);

void BM_ViewerFrameBusyLevel(benchmark::State& state) { run_frames(state, true); }
BENCHMARK(BM_ViewerFrameBusyLevel);

}  // namespace
