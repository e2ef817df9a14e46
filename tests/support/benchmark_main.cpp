// The main of every benchmark program: headless Allegro, the run, then the
// ratios of benchmark_ratios.h. Each run works in an empty folder of its
// own, so that no level file or settings in the folder it was started from
// find their way into the measured scene; artwork comes by its full path.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// An empty folder made for this run, removed when it ends.
class own_empty_folder {
public:
    own_empty_folder() {
        const char* tmp = std::getenv("TMPDIR");
        std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/kzx7-benchmark-XXXXXX";
        if (!mkdtemp(&name[0]) || chdir(name.c_str()) != 0) {
            std::fprintf(stderr, "cannot work in an empty folder %s\n", name.c_str());
            std::exit(1);
        }
        path_ = name;
    }
    ~own_empty_folder() {
        std::error_code ignored;
        std::filesystem::current_path("/", ignored);
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::string path_;
};

}  // namespace

benchmark_ratio::benchmark_ratio(const char* what, const char* benchmark, const char* baseline) {
    named_ratios().push_back({what, benchmark, baseline});
}

int main(int argc, char** argv) {
    const own_empty_folder folder;
    start_headless_allegro();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
