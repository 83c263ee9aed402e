// One seeded match played by the match driver's bot through injected swipes, from its first
// frame to its end, at 60 frames per simulated second; the boot and the level's loading are not
// timed. Goals: simulated time at least 2,000 times the wall time on one core (10,000 is the
// aim), a match's peak memory at most 64 MB. Also the time and allocations per frame.
#include "../support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneManager.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameLevel/MatchDriver.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// Under callgrind (--collect-atstart=no), only the timed frames are collected.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ARENA_PROFILE_START() CALLGRIND_START_INSTRUMENTATION
#define ARENA_PROFILE_STOP() CALLGRIND_STOP_INSTRUMENTATION
#else
#define ARENA_PROFILE_START()
#define ARENA_PROFILE_STOP()
#endif

namespace {

constexpr float Frame = 1.f / 60.f;
constexpr double GoalRatio = 2000;
constexpr double AimRatio = 10000;
constexpr double GoalMegabytes = 64;
constexpr std::uint32_t Seed = 1;

struct Measure {
    double ratio = 0;
    double megabytes = 0;
};
Measure g_last;

// The process's peak resident memory since the last reset, in megabytes.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void SeededBotMatch(benchmark::State& state) {
    namespace fs = std::filesystem;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path data = fs::temp_directory_path() / "arena-bench-match";
        fs::remove_all(data);
        const engine::ProjectSettings project = engine::ProjectSettings::Load(ARENA_CONTENT_DIR);
        engine::EngineSettings settings;
        settings.contentDir = ARENA_CONTENT_DIR;
        settings.dataDir = data;
        settings.seed = Seed;
        project.ApplyTo(settings);
        ResetPeak();
        auto engine = std::make_unique<engine::Engine>(settings);
        project.NameLayers();
        engine::SceneManager::LoadScene(project.startScene);
        game::MatchDriver driver;
        // Start-up puts the fresh profile into its first match: load until it is under way.
        while (!game::GameLevelOf<game::ArenaLevel>::Current())
            engine->Step(Frame);
        state.ResumeTiming();

        const long long allocations = bench_support::Allocations();
        const auto start = std::chrono::steady_clock::now();
        long frames = 0;
        ARENA_PROFILE_START();
        for (; !driver.Done() && frames < 60L * 60 * 60; ++frames) {
            driver.Tick();
            engine->Step(Frame);
        }
        ARENA_PROFILE_STOP();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        const double simulated = double(frames) * Frame;
        g_last.ratio = simulated / wall;
        g_last.megabytes = PeakMegabytes();
        state.counters["frames"] = double(frames);
        state.counters["ratio"] = g_last.ratio;
        state.counters["us_per_frame"] = wall / double(frames) * 1e6;
        state.counters["allocs_per_frame"] =
            double(bench_support::Allocations() - allocations) / double(frames);
        state.counters["peak_MB"] = g_last.megabytes;
        if (!driver.Done()) state.SkipWithError("the match did not end");
        engine.reset();
        fs::remove_all(data);
        state.ResumeTiming();
    }
}
BENCHMARK(SeededBotMatch)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("simulated / wall time: %.0fx (goal %.0fx; %.2f of the way to %.0fx)\n", g_last.ratio,
                GoalRatio, g_last.ratio / AimRatio, AimRatio);
    std::printf("peak memory of a match: %.1f MB (goal %.0f MB)\n", g_last.megabytes, GoalMegabytes);
    return g_last.ratio >= GoalRatio && g_last.megabytes <= GoalMegabytes ? 0 : 1;
}
