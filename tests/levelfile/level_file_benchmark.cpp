// Save and load of a full level (100 objects, 50 navigation points) against
// a plain write and read of the same bytes, measured in the same run. The
// ratios are printed at the end (benchmark_ratios.h).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "benchmark_ratios.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"

using namespace kzx7;

namespace {

// All saves and loads below use these settings, so the save and load benchmarks write and read the
// same kind of level.
const level_settings settings{10, 0, 16, 2.5, 5.0, 1};

// Built once on first call and kept in a static, so no benchmark times its construction. Point i
// links to i+1 through i+4 modulo 50; for example, point 49 links to 0, 1, 2 and 3.
const level& full_level() {
    static std::unique_ptr<level> l = [] {
        auto p = std::make_unique<level>();
        for (int x = 0; x < 50; x++)
            for (int y = 0; y < 50; y++) p->grid[x][y] = {256 + (x * y) % 170, (x + y) % 5 * 10};
        p->object_count = 100;
        for (int i = 0; i < 100; i++) {
            object& o = p->objects[i];
            o.pos = vector(i % 50, i / 2, i % 3 == 0 ? 2.0 : 0.0);
            o.tex = i % 20;
            o.kind = i % 10;
            o.amount = i;
            o.param = 49 - i % 50;
        }
        p->nav_count = 50;
        for (int i = 0; i < 50; i++) {
            p->navs[i].type = i % 3;
            p->navs[i].pos = vector(i, 49 - i, 0);
            for (int k = 0; k < 4; k++) p->navs[i].next[k] = (i + k + 1) % 50;
        }
        return p;
    }();
    return *l;
}

// Formatted once, so the plain benchmarks time only the I/O of bytes the level writer produced.
const std::string& full_text() {
    static const std::string text = level_text(full_level(), settings);
    return text;
}

// Aborts on a failed open or a short write, since nothing here can report a failure to the
// benchmark. With flush_to_disk, fsync adds the wait for the disk that BM_PlainWriteFlushed
// measures.
void write_bytes(const char* path, const std::string& bytes, bool flush_to_disk) {
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    if (flush_to_disk) fsync(fd);
    close(fd);
}

void BM_PlainWrite(benchmark::State& state) {
    // O_TRUNC lets each iteration rewrite the same file in place.
    for (auto _ : state) write_bytes("plain.map", full_text(), false);
}
BENCHMARK(BM_PlainWrite);

void BM_PlainWriteFlushed(benchmark::State& state) {
    for (auto _ : state) write_bytes("plain.map", full_text(), true);
}
BENCHMARK(BM_PlainWriteFlushed);

void BM_SaveFullLevel(benchmark::State& state) {
    for (auto _ : state)
        if (!save_level_file("kzx7.map", full_level(), settings).ok) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveFullLevel);

void BM_PlainRead(benchmark::State& state) {
    // Written before the loop, so only opening the file and reading it into a string is timed;
    // DoNotOptimize keeps that read from being dropped.
    write_bytes("plain.map", full_text(), false);
    for (auto _ : state) {
        std::ifstream in("plain.map", std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        benchmark::DoNotOptimize(all.str().size());
    }
    std::remove("plain.map");
}
BENCHMARK(BM_PlainRead);

void BM_LoadFullLevel(benchmark::State& state) {
    // The file and the level are prepared once; every iteration loads into the same level and
    // settings.
    write_bytes("kzx7.map", full_text(), false);
    auto l = std::make_unique<level>();
    level_settings st = settings;
    for (auto _ : state)
        if (!load_level_file("kzx7.map", *l, st).ok) state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadFullLevel);

// Each ratio pairs its label with two registered benchmark names, which must match the BENCHMARK
// functions above exactly.
const benchmark_ratio save_ratio("save / plain write", "BM_SaveFullLevel", "BM_PlainWrite");
const benchmark_ratio flushed_save_ratio("save / plain write with the same flush", "BM_SaveFullLevel",
                                         "BM_PlainWriteFlushed");
const benchmark_ratio load_ratio("load / plain read", "BM_LoadFullLevel", "BM_PlainRead");

}  // namespace
