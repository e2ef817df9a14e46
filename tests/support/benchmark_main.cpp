// The main of every benchmark program: headless Allegro, the run, then the
// ratios of benchmark_ratios.h.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "benchmark_ratios.h"
#include "headless.h"

namespace {

constexpr const char* frame_baseline = "BM_BareClearAndBlit";

struct named_ratio {
    std::string what, benchmark, baseline;
};

std::vector<named_ratio>& named_ratios() {
    static std::vector<named_ratio> list;
    return list;
}

// Keeps each benchmark's times; with repetitions, the median stands for it.
class ratio_reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const std::string name = r.run_name.str();
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (median || (r.run_type == Run::RT_Iteration && !has_median_[name])) {
                times_[name] = {r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit),
                                r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit)};
                if (median) has_median_[name] = true;
                if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void print_ratios() const {
        if (times_.count(frame_baseline))
            for (const std::string& name : order_)
                if (name != frame_baseline) print(name + " / bare clear and blit", name, frame_baseline);
        for (const named_ratio& r : named_ratios()) print(r.what, r.benchmark, r.baseline);
    }

private:
    void print(const std::string& what, const std::string& a, const std::string& b) const {
        const auto ta = times_.find(a), tb = times_.find(b);
        if (ta == times_.end() || tb == times_.end() || tb->second.first <= 0 || tb->second.second <= 0) return;
        std::printf("ratio %s: %.2f (real time), %.2f (CPU time)\n", what.c_str(),
                    ta->second.first / tb->second.first, ta->second.second / tb->second.second);
    }

    std::map<std::string, std::pair<double, double>> times_;  // seconds: real, CPU
    std::map<std::string, bool> has_median_;
    std::vector<std::string> order_;
};

}  // namespace

benchmark_ratio::benchmark_ratio(const char* what, const char* benchmark, const char* baseline) {
    named_ratios().push_back({what, benchmark, baseline});
}

int main(int argc, char** argv) {
    start_headless_allegro();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
