// The undo history: the memory one step takes for each kind of action and
// for 1,000 steps of the largest kinds (as the budget counts it and as the
// heap grows), and the time of undoing or redoing a whole-level load
// against a bare full-frame clear plus blit measured in the same run.
#include <benchmark/benchmark.h>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>

#include "baseline_benchmark.h"
#include "edit/edit_history.h"
#include "headless.h"

using namespace kzx7;

namespace {

BENCHMARK(BM_BareClearAndBlit);

// The world settings of the level the benchmarks edit.
level_settings edited_settings;

// A level unlike any other seed's in every cell, object slot, point, name
// and world setting.
void fill_level(level& l, int seed) {
    l.name = "Level " + std::to_string(seed);
    l.header_value = seed;
    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) l.grid[x][y] = {256 + seed % 100, 10 + seed};
    l.object_count = level_object_slots;
    for (object& o : l.objects) {
        o.pos = vector(seed, seed, 0);
        o.tex = seed % 100;
    }
    l.nav_count = nav_block_size;
    for (Nav_point& n : l.navs) n.type = seed;
    edited_settings = level_settings{double(seed % 256), 0, 16, 2.0 + seed, 5.0, 1};
}

struct history_bench {
    std::unique_ptr<level> lvl = std::make_unique<level>();
    bool pending = false;
    edit_history h;
    edited_level e{*lvl, pending, edited_settings};
    history_bench() { history_start(h, e); }
    void record() {
        history_note_edit(h);
        history_record(h, e);
    }
};

// The kinds of action, each changing the level the way its step does (and
// every time: a value is never set to what it already holds).
struct action_kind {
    const char* name;
    std::function<void(level&, int)> act;
};

const action_kind kinds[] = {
    {"one cell painted", [](level& l, int i) { l.grid[i % 50][i / 50 % 50] = {257 + i % 2, 20}; }},
    {"a 20-cell stroke",
     [](level& l, int i) {
         for (int k = 0; k < 20; k++) l.grid[k][i % 50] = {257 + i / 50 % 2, 20};
     }},
    {"object placed",
     [](level& l, int i) {
         l.objects[l.object_count % level_object_slots].tex = 3 + i / level_object_slots % 2;
         l.object_count = l.object_count % level_object_slots + 1;
     }},
    {"nav point placed",
     [](level& l, int i) {
         l.navs[l.nav_count % nav_block_size].type = i / nav_block_size % 2;
         l.nav_count = l.nav_count % nav_block_size + 1;
     }},
    {"every cell in one stroke",
     [](level& l, int i) {
         for (int x = 0; x < grid_size; x++)
             for (int y = 0; y < grid_size; y++) l.grid[x][y] = {257 + i % 2, 20};
     }},
    {"whole-level load", [](level& l, int i) { fill_level(l, i); }},
};

// 1,000 steps of one kind: the bytes the budget counts per step and in
// all, and how much the heap grew while they were made.
void BM_ThousandSteps(benchmark::State& state) {
    const action_kind& kind = kinds[state.range(0)];
    state.SetLabel(kind.name);
    for (auto _ : state) {
        const std::size_t heap_before = mallinfo2().uordblks;
        auto b = std::make_unique<history_bench>();
        const std::size_t heap_empty = mallinfo2().uordblks;
        for (int i = 1; i <= 1000; i++) {
            kind.act(*b->lvl, i);
            b->record();
        }
        const std::size_t heap_full = mallinfo2().uordblks;
        if (undo_count(b->h) != 1000) state.SkipWithError("fewer than 1,000 steps kept");
        state.counters["steps"] = static_cast<double>(undo_count(b->h));
        state.counters["bytes_per_step"] = static_cast<double>(b->h.bytes) / 1000.0;
        state.counters["budget_MiB_for_1000"] = static_cast<double>(b->h.bytes) / (1 << 20);
        state.counters["heap_MiB_for_1000"] = static_cast<double>(heap_full - heap_empty) / (1 << 20);
        state.counters["empty_history_KiB"] = static_cast<double>(heap_empty - heap_before) / 1024.0;
        state.counters["budget_MiB"] = static_cast<double>(b->h.budget) / (1 << 20);
    }
}
BENCHMARK(BM_ThousandSteps)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

// Undoing a whole-level load, then redoing it: each iteration applies the
// step once, the way one Ctrl+Z or Ctrl+Y does.
void BM_UndoOrRedoWholeLevelLoad(benchmark::State& state) {
    history_bench b;
    fill_level(*b.lvl, 7);
    b.record();
    fill_level(*b.lvl, 8);
    b.record();
    for (auto _ : state) {
        if (undo_count(b.h) == 2)
            history_undo(b.h, b.e);
        else
            history_redo(b.h, b.e);
    }
}
BENCHMARK(BM_UndoOrRedoWholeLevelLoad);

}  // namespace
