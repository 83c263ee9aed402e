// A frame with 5,000 float tweens easing out-quad, against a plain loop that evaluates the same
// ease 5,000 times and writes the values. The churn case starts and finishes a tween per frame
// among them: it may cost a quarter more than the frame (a tween's start and end), never a pass
// over the others, and a frame allocates nothing.
#include "../support/AllocationCounter.h"
#include "../support/RatioReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kTweens = 5000;
constexpr float kDuration = 1e6f; // they run for the whole benchmark

struct World {
    World() {
        engine::EngineSettings settings;
        settings.dataDir = std::filesystem::temp_directory_path() / "arena-bench";
        settings.fixedDeltaTime = 1000.f;
        engine = std::make_unique<engine::Engine>(settings);
        engine::Tweens::SetCapacity(kTweens + 100, 10);
        values.assign(kTweens, 0.f);
        for (int i = 0; i < kTweens; ++i) {
            float* value = &values[std::size_t(i)];
            engine::Tweens::To<float>([value] { return *value; }, [value](float v) { *value = v; },
                                      1.f + float(i), kDuration)
                .SetEase(engine::Ease::OutQuad);
        }
        engine->Step(0.016f);
        engine->Step(0.016f);
        times.assign(kTweens, 1.f);
        plain.assign(kTweens, 0.f);
        mover = engine::SceneObject::Create("Mover")->transform();
    }
    std::unique_ptr<engine::Engine> engine;
    std::vector<float> values;
    std::vector<float> times;
    std::vector<float> plain;
    engine::Transform* mover = nullptr;
};

World& TheWorld() {
    static World world;
    return world;
}

void TweenFrame(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state)
        world.engine->Step(0.016f);
}
BENCHMARK(TweenFrame);

void PlainEaseLoop(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        for (std::size_t i = 0; i < world.plain.size(); ++i) {
            world.times[i] += 0.016f;
            float eased = engine::EaseFunction::Evaluate(engine::Ease::OutQuad, world.times[i], kDuration,
                                                         engine::EaseFunction::kDefaultOvershoot, 0);
            world.plain[i] = eased * (1.f + float(i));
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainEaseLoop);

void StartAndFinishATweenPerFrame(benchmark::State& state) {
    World& world = TheWorld();
    for (int i = 0; i < 100; ++i) { // warm the pools
        engine::DOMove(world.mover, {1, 2, 3}, 0.01f);
        world.engine->Step(0.016f);
    }
    long long before = bench_support::Allocations();
    for (auto _ : state) {
        engine::DOMove(world.mover, {1, 2, 3}, 0.01f);
        world.engine->Step(0.016f);
    }
    state.counters["allocations per frame"] =
        double(bench_support::Allocations() - before) / double(state.iterations());
}
BENCHMARK(StartAndFinishATweenPerFrame);

} // namespace

int main(int argc, char** argv) {
    int code = bench_support::RunWithRatios(
        argc, argv,
        {{"TweenFrame", "PlainEaseLoop", 3.0}, {"StartAndFinishATweenPerFrame", "TweenFrame", 1.25}});
    TheWorld().engine.reset();
    return code;
}
