// The first-person view at its most expensive: an open level walled only at
// its border, so every ray marches 460 to 500 steps; every column textured,
// the texture changing from cell to cell; 50 sprites on screen. Timed
// against a bare full-frame clear plus blit measured in the same run; the
// ratios are printed at the end. The frames drawn from the datafile show
// what keeping the pictures between frames saves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "baseline_benchmark.h"
#include "headless.h"
#include "model/world.h"
#include "pictures/picture_cache.h"
#include "render/ray_view.h"
#include "render/sprite.h"
#include "render/star_field.h"

using namespace kzx7;

namespace {

mappart grid[50][50];
sprite sprites[sprite_list_size];
// 22 units from the east wall: even the outermost rays (0.05 +- pi/8) meet
// it within the 25 units a ray can march.
const vector eye(27.0, 25.0, 0.0);
const double view_angle = 0.05;  // above 0, so the sun is drawn too

void build_scene() {
    for (int i = 0; i < 50; i++) {
        grid[i][0] = grid[i][49] = grid[0][i] = grid[49][i] = mappart{256 + i % 8, 10};
    }
    clear_sprites(sprites, sprite_list_size);
    for (int i = 0; i < sprite_list_size; i++) {
        const double distance = 3.0 + (i % 10) * 1.8;
        const double turn = view_angle - 0.36 + 0.72 * (i / 49.0);  // all within the view
        make_sprite(sprites, vector(distance * std::cos(turn), distance * std::sin(turn), 0.1 * (i % 5)),
                    17 + i % 9, 0.5 + 0.1 * (i % 4), sprite_list_size);
    }
    order_sprites(sprites, sprite_list_size);
    std::srand(3);
    fill_star_field();
    moon_sun = 16;
    topcolor = 10;
    bottomcolor = Cbrown;
}

// Every column must meet a wall, or the scene is not the worst case.
bool every_column_hits(picture_cache& pictures) {
    BITMAP* b = make_bitmap();
    const int saved = skyboxtype;
    skyboxtype = 6;
    clear_to_color(b, 7);
    draw_map(b, grid, eye, view_angle, pictures, sprites);
    skyboxtype = saved;
    bool all = true;
    for (int c = 0; c < 160; c++) all = all && count_colour(b, 4 * c, 0, 4 * c, 479, 7) < 480;
    destroy_bitmap(b);
    return all;
}

BENCHMARK(BM_BareClearAndBlit);

void BM_DrawMapWorst(benchmark::State& state) {
    picture_cache& pictures = project_pictures();
    build_scene();
    if (!every_column_hits(pictures)) {
        state.SkipWithError("some column meets no wall");
        return;
    }
    skyboxtype = static_cast<int>(state.range(0));
    BITMAP* target = make_bitmap();
    for (auto _ : state) {
        draw_map(target, grid, eye, view_angle, pictures, sprites);
        benchmark::ClobberMemory();
    }
    state.counters["cache_bytes"] = static_cast<double>(picture_cache_bytes(pictures));
    save_for_review(target, "render_benchmark_style" + std::to_string(skyboxtype));
    destroy_bitmap(target);
}
BENCHMARK(BM_DrawMapWorst)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// The same frame as a game calls it, with the datafile: its pictures are
// unpacked again in every frame.
void BM_DrawMapWorstFromDatafile(benchmark::State& state) {
    DATAFILE* textures = project_textures();
    build_scene();
    skyboxtype = static_cast<int>(state.range(0));
    BITMAP* target = make_bitmap();
    for (auto _ : state) {
        draw_map(target, grid, eye, view_angle, textures, sprites);
        benchmark::ClobberMemory();
    }
    destroy_bitmap(target);
}
BENCHMARK(BM_DrawMapWorstFromDatafile)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
