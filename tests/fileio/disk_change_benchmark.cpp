// What looking for a change on disk costs before a save: the check of a
// file just written (its times too recent for the identity to answer, so
// the bytes are read and hashed) and of one written long ago (the identity
// answers), against a plain read of the same bytes, in the same run.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "benchmark_ratios.h"
#include "fileio/disk_change.h"

using namespace kzx7;

namespace {

constexpr std::size_t limit = 128 * 1024;

// About the size of a full level file.
const std::string& level_sized_bytes() {
    static const std::string bytes = [] {
        std::string b;
        for (int i = 0; b.size() < 80 * 1000; i++)
            b += std::to_string(i % 50) + "," + std::to_string(256 + i % 170) + "\n";
        return b;
    }();
    return bytes;
}

void write_bytes(const char* path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void BM_PlainRead(benchmark::State& state) {
    write_bytes("plain.map", level_sized_bytes());
    for (auto _ : state) {
        std::ifstream in("plain.map", std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        benchmark::DoNotOptimize(all.str().size());
    }
    std::remove("plain.map");
}
BENCHMARK(BM_PlainRead);

void BM_CheckJustWritten(benchmark::State& state) {
    write_bytes("fresh.map", level_sized_bytes());
    disk_record r = record_of_bytes("fresh.map", level_sized_bytes());
    for (auto _ : state)
        if (compare_with_disk(r, "fresh.map", limit) != disk_change::unchanged) state.SkipWithError("changed");
    std::remove("fresh.map");
}
BENCHMARK(BM_CheckJustWritten);

void BM_CheckWrittenLongAgo(benchmark::State& state) {
    write_bytes("old.map", level_sized_bytes());
    const timespec long_ago[2] = {{1000, 0}, {1000, 0}};
    utimensat(AT_FDCWD, "old.map", long_ago, 0);
    disk_record r = record_of_file("old.map", limit);
    for (auto _ : state)
        if (compare_with_disk(r, "old.map", limit) != disk_change::unchanged) state.SkipWithError("changed");
    std::remove("old.map");
}
BENCHMARK(BM_CheckWrittenLongAgo);

const benchmark_ratio fresh_ratio("check of a file just written / plain read", "BM_CheckJustWritten", "BM_PlainRead");
const benchmark_ratio old_ratio("check of a file written long ago / plain read", "BM_CheckWrittenLongAgo",
                                "BM_PlainRead");

}  // namespace
