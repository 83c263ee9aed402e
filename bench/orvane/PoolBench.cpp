// Spawning and returning a reused copy, against a plain vector pop and push of the copy with the
// engine's re-parent there and back (the goal), and against the same with the copy's activation
// and deactivation, which spawning and returning also pay.
#include "../support/RatioReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "orvane/Pooling/Pool.h"
#include "orvane/Pooling/PoolableBehaviour.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace pool_bench {

class Pooled : public orvane::PoolableBehaviour {
    ENGINE_OBJECT(Pooled, orvane::PoolableBehaviour)
};

ENGINE_REGISTER_TYPE(Pooled)

} // namespace pool_bench

namespace {

using pool_bench::Pooled;

// The setup that all three benchmarks share: one engine, a pool with one preloaded copy, and a
// separate copy for the baselines. Each iteration puts its copy back where it was, so the
// benchmarks can run in any order.
struct World {
    World() {
        engine::EngineSettings settings;
        settings.dataDir = std::filesystem::temp_directory_path() / "arena-bench";
        engine = std::make_unique<engine::Engine>(settings);
        auto* template_ = engine::SceneObject::Create("Template");
        // The template is switched off before it gets its component and before anything is copied
        // from it.
        template_->SetActive(false);
        original = template_->AddComponent<Pooled>();
        pool = orvane::Pool::Instance();
        // One copy is enough, since the timed loop returns it before it asks for the next.
        pool->Preload(original, 1);
        parent = engine::SceneObject::Create("Board")->transform();
        // The baseline's own copy, idle under the pool like the pool's.
        auto* copy = engine::Object::Instantiate(original, pool->transform(), true);
        idle.push_back(copy);
    }
    std::unique_ptr<engine::Engine> engine;
    Pooled* original = nullptr;
    orvane::Pool* pool = nullptr;
    engine::Transform* parent = nullptr;
    std::vector<Pooled*> idle;
};

// Built on the first call and kept until exit, so only the first benchmark to run pays for the
// setup, before its timed loop.
World& TheWorld() {
    static World world;
    return world;
}

void PoolSpawnUnspawn(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        Pooled* copy = w.pool->Spawn(w.original, w.parent);
        benchmark::DoNotOptimize(copy);
        w.pool->Unspawn(copy);
    }
}
BENCHMARK(PoolSpawnUnspawn);

// The lower bound: the vector stands in for the pool's bookkeeping, and the copy's active state
// isn't touched.
void PlainPushPopAndReparent(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        Pooled* copy = w.idle.back();
        // The vector's capacity stays after the pop, so the push below doesn't allocate.
        w.idle.pop_back();
        copy->transform()->SetParent(w.parent, true);
        benchmark::DoNotOptimize(copy);
        copy->transform()->SetParent(w.pool->transform(), true);
        w.idle.push_back(copy);
    }
}
BENCHMARK(PlainPushPopAndReparent);

void PlainPushPopReparentAndActivate(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        Pooled* copy = w.idle.back();
        w.idle.pop_back();
        copy->transform()->SetParent(w.parent, true);
        // Activated only once it is under its new parent, and deactivated below before it goes
        // back.
        copy->sceneObject()->SetActive(true);
        benchmark::DoNotOptimize(copy);
        copy->sceneObject()->SetActive(false);
        copy->transform()->SetParent(w.pool->transform(), true);
        w.idle.push_back(copy);
    }
}
BENCHMARK(PlainPushPopReparentAndActivate);

} // namespace

int main(int argc, char** argv) {
    // Each entry names a benchmark, its baseline and the limit on their ratio: at 40 ns for the
    // baseline, a spawn and return may take 200 ns. The names must match the registered functions.
    int code = bench_support::RunWithRatios(argc, argv,
                                            {{"PoolSpawnUnspawn", "PlainPushPopAndReparent", 5.0},
                                             {"PoolSpawnUnspawn", "PlainPushPopReparentAndActivate", 5.0}});
    // The world is a static that outlives main, so the engine is torn down here, before static
    // destruction begins.
    TheWorld().engine.reset();
    return code;
}
