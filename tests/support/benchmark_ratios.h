// What the one benchmark main (benchmark_main.cpp) prints after a run: every
// benchmark as a multiple of the bare clear plus blit (baseline_benchmark.h)
// when the program registers it, and any ratio a program names itself.
// Each time is the median of the repetitions when there are some, else the
// one run; real and CPU time both (CPU time is the steadier one on a
// machine busy with other work).
#pragma once

// Declared at namespace scope in a benchmark program:
//   const benchmark_ratio load_ratio("load / plain read", "BM_LoadFullLevel", "BM_PlainRead");
struct benchmark_ratio {
    benchmark_ratio(const char* what, const char* benchmark, const char* baseline);
};
