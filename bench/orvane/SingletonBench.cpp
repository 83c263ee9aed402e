// Reading a resolved singleton, against reading a plain static pointer.
#include "../support/RatioReporter.h"
#include "engine/core/Engine.h"
#include "orvane/Utils/Singleton.h"

#include <filesystem>
#include <memory>

namespace singleton_bench {

class Service : public orvane::Singleton<Service> {
    ENGINE_OBJECT(Service, orvane::Singleton<Service>)
};

ENGINE_REGISTER_TYPE(Service)

Service* plainStatic = nullptr;

} // namespace singleton_bench

namespace {

using singleton_bench::Service;

struct World {
    World() {
        engine::EngineSettings settings;
        settings.dataDir = std::filesystem::temp_directory_path() / "arena-bench";
        engine = std::make_unique<engine::Engine>(settings);
        // Resolved once the engine exists, so the baseline later reads the same pointer that
        // Instance() returned here.
        singleton_bench::plainStatic = Service::Instance();
    }
    std::unique_ptr<engine::Engine> engine;
};

// The local static is built on the first call, so both benchmarks share one engine and one
// resolved Service, whichever of them runs first.
World& TheWorld() {
    static World world;
    return world;
}

void SingletonInstance(benchmark::State& state) {
    // Called ahead of the timed loop, which keeps building the engine out of the measurement.
    TheWorld();
    for (auto _ : state) {
        Service* service = Service::Instance();
        benchmark::DoNotOptimize(service);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SingletonInstance);

void PlainStaticRead(benchmark::State& state) {
    TheWorld();
    for (auto _ : state) {
        Service* service = singleton_bench::plainStatic;
        benchmark::DoNotOptimize(service);
        // Makes the compiler treat memory as changed, so the next iteration has to load the static
        // again.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PlainStaticRead);

} // namespace

int main(int argc, char** argv) {
    // A singleton read of 3 ns against a plain read of 2 ns gives 1.5, which still meets the goal.
    int code = bench_support::RunWithRatios(argc, argv, {{"SingletonInstance", "PlainStaticRead", 1.5}});
    // Destroys the engine while main is still running instead of leaving it to static destruction.
    TheWorld().engine.reset();
    return code;
}
