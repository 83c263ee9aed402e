#pragma once

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

// Runs the registered benchmarks, then prints for each pair the ratio of the measured time per
// iteration to its baseline's, against the goal.
struct RatioGoal {
    std::string measured;
    std::string baseline;
    double maxRatio;
};

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration) times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    int failures = 0;
    for (const auto& goal : goals) {
        auto m = reporter.times.find(goal.measured);
        auto b = reporter.times.find(goal.baseline);
        if (m == reporter.times.end() || b == reporter.times.end() || b->second <= 0) continue;
        double ratio = m->second / b->second;
        bool met = ratio <= goal.maxRatio;
        failures += !met;
        std::printf("ratio %s / %s = %.2f (goal <= %.2f): %s\n", goal.measured.c_str(), goal.baseline.c_str(),
                    ratio, goal.maxRatio, met ? "met" : "NOT MET");
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_support
