// A frame over 10,000 components of which 1,000 override Update, against a plain loop making
// the same 1,000 virtual calls on the same objects: what the frame adds is the engine's own.
#include "../support/RatioReporter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <vector>

// Outside an anonymous namespace, so that the baseline's calls stay virtual calls.
namespace frame_bench {

class Ticking : public engine::Behaviour {
    ENGINE_OBJECT(Ticking, engine::Behaviour)
public:
    int ticks = 0;
    void Update() override;
};

class Idle final : public engine::Behaviour {
    ENGINE_OBJECT(Idle, engine::Behaviour)
};

void Ticking::Update() {
    ++ticks;
}

ENGINE_REGISTER_TYPE(Ticking)
ENGINE_REGISTER_TYPE(Idle)

} // namespace frame_bench

namespace {

using frame_bench::Idle;
using frame_bench::Ticking;

struct World {
    World() {
        engine::EngineSettings settings;
        settings.dataDir = std::filesystem::temp_directory_path() / "arena-bench";
        settings.fixedDeltaTime = 1000.f; // no fixed step inside the measured frames
        engine = std::make_unique<engine::Engine>(settings);
        for (int i = 0; i < 1000; ++i) {
            auto* object = engine::SceneObject::Create("Object");
            ticking.push_back(object->AddComponent<Ticking>());
            for (int k = 0; k < 9; ++k)
                object->AddComponent<Idle>();
        }
        engine->Step(0.016f); // starts
    }
    std::unique_ptr<engine::Engine> engine;
    std::vector<Ticking*> ticking;
};

World& TheWorld() {
    static World world;
    return world;
}

void EngineFrame(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state)
        world.engine->Step(0.016f);
}
BENCHMARK(EngineFrame);

void PlainLoop(benchmark::State& state) {
    World& world = TheWorld();
    for (auto _ : state) {
        for (Ticking* t : world.ticking)
            t->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainLoop);

} // namespace

int main(int argc, char** argv) {
    int code = bench_support::RunWithRatios(argc, argv, {{"EngineFrame", "PlainLoop", 1.5}});
    TheWorld().engine.reset();
    return code;
}
