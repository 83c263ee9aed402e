#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace bench_support {

// Runs the registered benchmarks, then gives for each pair the ratio of the measured time per
// iteration to its baseline's, against the goal. Each side is the median of its repetitions.
// The ratios follow the console output, or go into the JSON output as "ratios"; the program
// exits with 1 when a goal is not met.
struct RatioGoal {
    std::string measured;
    std::string baseline;
    double maxRatio;
};

// Wraps the reporter the command line asks for (--benchmark_format, --benchmark_color) and
// keeps the CPU time per iteration of every run it is shown.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    explicit RatioReporter(benchmark::BenchmarkReporter& inner) : _inner(inner) {}

    bool ReportContext(const Context& context) override { return _inner.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred) continue;
            const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Iteration)
                repetitions[name].push_back(seconds);
            else if (run.aggregate_name == "median" && run.aggregate_unit == benchmark::kTime)
                medians[name] = seconds;
        }
        _inner.ReportRuns(runs);
    }
    void Finalize() override { _inner.Finalize(); }

    // The median of the repetitions (or the reported median, when only aggregates were shown).
    bool Time(const std::string& name, double& seconds) const {
        if (auto it = medians.find(name); it != medians.end()) {
            seconds = it->second;
            return true;
        }
        auto it = repetitions.find(name);
        if (it == repetitions.end() || it->second.empty()) return false;
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        const std::size_t n = times.size();
        seconds = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
        return true;
    }

    std::map<std::string, std::vector<double>> repetitions;
    std::map<std::string, double> medians;

private:
    benchmark::BenchmarkReporter& _inner;
};

namespace detail {

inline std::string EscapeRegex(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// A filter that picks one side of a goal picks the other too, so that its ratio can be given.
inline void AddPartnersToFilter(const std::vector<RatioGoal>& goals) {
    const std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "." || filter == "all" || filter[0] == '-') return;
    std::regex selected;
    try {
        selected = std::regex(filter, std::regex::extended);
    } catch (const std::regex_error&) {
        return; // the library reports the bad filter itself
    }
    std::string partners;
    for (const auto& goal : goals) {
        const bool measured = std::regex_search(goal.measured, selected);
        const bool baseline = std::regex_search(goal.baseline, selected);
        if (measured == baseline) continue;
        partners += "|^" + EscapeRegex(measured ? goal.baseline : goal.measured) + "$";
    }
    if (!partners.empty()) benchmark::SetBenchmarkFilter("(" + filter + ")" + partners);
}

} // namespace detail

inline int RunWithRatios(int argc, char** argv, const std::vector<RatioGoal>& goals) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    detail::AddPartnersToFilter(goals);

    benchmark::BenchmarkReporter* display = benchmark::CreateDefaultDisplayReporter();
    const bool json = dynamic_cast<benchmark::JSONReporter*>(display) != nullptr;
    const bool console = dynamic_cast<benchmark::ConsoleReporter*>(display) != nullptr;
    std::ostringstream jsonText;
    if (json) display->SetOutputStream(&jsonText);
    RatioReporter reporter(*display);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    int failures = 0;
    nlohmann::ordered_json ratios = nlohmann::ordered_json::array();
    for (const auto& goal : goals) {
        double measured = 0, baseline = 0;
        if (!reporter.Time(goal.measured, measured) || !reporter.Time(goal.baseline, baseline) ||
            baseline <= 0)
            continue;
        const double ratio = measured / baseline;
        const bool met = ratio <= goal.maxRatio;
        failures += !met;
        ratios.push_back({{"measured", goal.measured},
                          {"baseline", goal.baseline},
                          {"ratio", ratio},
                          {"goal", goal.maxRatio},
                          {"met", met}});
        if (json) continue;
        // The CSV output stays a table: its ratios go to standard error.
        std::FILE* stream = console ? stdout : stderr;
        std::fprintf(stream, "ratio %s / %s = %.2f (goal <= %.2f): %s\n", goal.measured.c_str(),
                     goal.baseline.c_str(), ratio, goal.maxRatio, met ? "met" : "NOT MET");
    }
    if (json) {
        auto document = nlohmann::ordered_json::parse(jsonText.str(), nullptr, false);
        if (document.is_object()) {
            document["ratios"] = ratios;
            std::cout << document.dump(2) << '\n';
        } else {
            std::cout << jsonText.str(); // nothing ran: pass on what the library wrote
        }
    }
    benchmark::Shutdown();
    return failures > 0 ? 1 : 0;
}

} // namespace bench_support
