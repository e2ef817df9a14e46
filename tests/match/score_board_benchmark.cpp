// The score board and the message line against the cost of a bare frame
// (a full-screen clear and blit of the back buffer) in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "baseline_benchmark.h"
#include "headless.h"
#include "match/messages.h"
#include "match/score_board.h"
#include "screen/text_output.h"
#include "model/world.h"

using namespace kzx7;

namespace {

struct frame_bitmaps {
    BITMAP* back = make_bitmap();
    BITMAP* front = make_bitmap();
    ~frame_bitmaps() {
        destroy_bitmap(back);
        destroy_bitmap(front);
    }
};

void BM_FrameWithScoreBoard(benchmark::State& state) {
    frame_bitmaps f;
    set_text_mode(-1);
    style_of_play = static_cast<int>(state.range(0));
    std::vector<swarden> players(8);
    for (int i = 0; i < 8; i++) {
        players[i].character = i;
        players[i].kills = i * 7;
        players[i].team = i % 2;
    }
    for (auto _ : state) {
        clear_to_color(f.back, 0);
        display_killz(f.back, players.data(), 8, 0);
        makemess("Double Kill!", 1.0);
        drawmess(f.back, 0.01);
        blit(f.back, f.front, 0, 0, 0, 0, 640, 480);
        benchmark::ClobberMemory();
    }
    style_of_play = 0;
}

}  // namespace

BENCHMARK(BM_BareClearAndBlit);
BENCHMARK(BM_FrameWithScoreBoard)->Arg(2)->Arg(6);
