// Tearing down many root objects, each with a behaviour that has hooks to unhook: unloading
// their scene, and destroying every root at the end of a frame. Twice the objects must take
// about twice the time.
#include "../support/RatioReporter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

#include <memory>
#include <vector>

namespace teardown_bench {

class Busy final : public engine::Behaviour {
    ENGINE_OBJECT(Busy, engine::Behaviour)
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
    void OnApplicationPause(bool) override { ++ticks; }
    void OnApplicationQuit() override { ++ticks; }
};

ENGINE_REGISTER_TYPE(Busy)

} // namespace teardown_bench

namespace {

std::unique_ptr<engine::Engine> NewEngine() {
    engine::EngineSettings settings;
    settings.dataDir = std::filesystem::temp_directory_path() / "arena-bench";
    return std::make_unique<engine::Engine>(settings);
}

// A scene of its own with `count` started roots, each with a child.
engine::Scene* Populate(engine::Engine& engine, int count, std::vector<engine::SceneObject*>& roots) {
    engine::Scene* scene = engine::SceneManager::CreateScene("Crowd");
    engine::SceneManager::SetActiveScene(scene);
    roots.clear();
    for (int i = 0; i < count; ++i) {
        auto* root = engine::SceneObject::Create("Root");
        root->AddComponent<teardown_bench::Busy>();
        engine::SceneObject::Create("Child", root->transform());
        roots.push_back(root);
    }
    engine.Step(0.016f);
    return scene;
}

// Times `tearDown(scene, roots)` on freshly populated scenes; what it leaves goes untimed.
template <class TearDown>
void MeasureTeardown(benchmark::State& state, TearDown tearDown) {
    auto engine = NewEngine();
    std::vector<engine::SceneObject*> roots;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Scene* scene = Populate(*engine, int(state.range(0)), roots);
        state.ResumeTiming();
        tearDown(roots);
        engine->CollectDestroyed();
        state.PauseTiming();
        if (scene->IsLoaded()) engine::SceneManager::UnloadScene(scene);
        engine->CollectDestroyed();
        state.ResumeTiming();
    }
}

void UnloadScene(benchmark::State& state) {
    MeasureTeardown(state, [](const std::vector<engine::SceneObject*>& roots) {
        engine::SceneManager::UnloadScene(roots.front()->GetScene());
    });
}
BENCHMARK(UnloadScene)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

void DestroyRoots(benchmark::State& state) {
    MeasureTeardown(state, [](const std::vector<engine::SceneObject*>& roots) {
        for (engine::SceneObject* root : roots)
            engine::Object::Destroy(root);
    });
}
BENCHMARK(DestroyRoots)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv,
                                        {{"UnloadScene/200000", "UnloadScene/100000", 2.2},
                                         {"DestroyRoots/200000", "DestroyRoots/100000", 2.2}});
}
