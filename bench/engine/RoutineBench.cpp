// The routine scheduler's frame with 10,000 routines waiting in the Update phase, against a plain
// loop that counts down 10,000 timers (and restarts those that run out), as a hand-written timer
// list would. The churn case starts and finishes a routine per frame among them: ending one must
// not cost a pass over the others, and a frame allocates nothing.
#include "../support/AllocationCounter.h"
#include "../support/RatioReporter.h"
#include "engine/core/Engine.h"
#include "engine/routines/Routines.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace {

engine::Routine WaitLong() {
    for (;;)
        co_yield engine::Routines::WaitForSeconds(1e6f);
}

engine::Routine OneFrame(int& ended) {
    co_yield engine::Routines::NextFrame();
    ++ended;
}

struct World {
    World() {
        engine::EngineSettings settings;
        settings.dataDir = std::filesystem::temp_directory_path() / "arena-bench";
        settings.fixedDeltaTime = 1000.f; // no fixed step inside the measured frames
        engine = std::make_unique<engine::Engine>(settings);
        for (int i = 0; i < 10000; ++i)
            engine::Routines::Run(WaitLong());
        engine->Step(0.016f);
        timers.assign(10000, 1.f);
        for (std::size_t i = 0; i < timers.size(); ++i)
            timers[i] = 1000.f + float(i);
    }
    std::unique_ptr<engine::Engine> engine;
    std::vector<float> timers;
};

World& TheWorld() {
    static World world;
    return world;
}

void SchedulerFrame(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state)
        world.engine->Step(0.016f);
}
BENCHMARK(SchedulerFrame);

void PlainTimerLoop(benchmark::State& state) {
    World& world = TheWorld();
    int fired = 0;
    for (auto _ : state) {
        for (float& timer : world.timers) {
            timer -= 0.016f;
            if (timer <= 0) {
                timer += 1000.f;
                ++fired;
            }
        }
        benchmark::DoNotOptimize(fired);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainTimerLoop);

void StartAndFinishARoutinePerFrame(benchmark::State& state) {
    World& world = TheWorld();
    int ended = 0;
    for (int i = 0; i < 100; ++i) { // warm the pools
        engine::Routines::Run(OneFrame(ended));
        world.engine->Step(0.016f);
    }
    long long before = bench_support::Allocations();
    for (auto _ : state) {
        engine::Routines::Run(OneFrame(ended));
        world.engine->Step(0.016f);
    }
    state.counters["allocations per frame"] =
        double(bench_support::Allocations() - before) / double(state.iterations());
}
BENCHMARK(StartAndFinishARoutinePerFrame);

} // namespace

int main(int argc, char** argv) {
    int code = bench_support::RunWithRatios(argc, argv,
                                            {{"SchedulerFrame", "PlainTimerLoop", 3.0},
                                             {"StartAndFinishARoutinePerFrame", "PlainTimerLoop", 2.0}});
    TheWorld().engine.reset();
    return code;
}
