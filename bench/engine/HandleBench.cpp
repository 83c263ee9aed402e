// The alive test of a handle against a pointer null test.
#include "../support/RatioReporter.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace {

constexpr int kCount = 1024;

void HandleAliveTest(benchmark::State& state) {
    engine::EngineSettings settings;
    settings.dataDir = std::filesystem::temp_directory_path() / "arena-bench";
    // Declared before the handles, so it is destroyed after them.
    engine::Engine engine(settings);
    std::vector<engine::Ref<engine::SceneObject>> handles;
    for (int i = 0; i < kCount; ++i)
        handles.emplace_back(engine::SceneObject::Create());
    // Destroys indexes 0, 3, 6 and so on up to 1023: 342 of the 1,024 objects, leaving 682 alive.
    // The handles stay in the vector, so the timed loop meets live and dead ones mixed.
    for (int i = 0; i < kCount; i += 3)
        engine::Object::DestroyImmediate(handles[std::size_t(i)].Get());
    for (auto _ : state) {
        int alive = 0;
        for (const auto& handle : handles)
            alive += bool(handle);
        // Keeps the compiler from dropping the count, and the loop with it, as unused.
        benchmark::DoNotOptimize(alive);
    }
}
BENCHMARK(HandleAliveTest);

void PointerNullTest(benchmark::State& state) {
    std::vector<int> storage(kCount);
    std::vector<int*> pointers;
    // Nulls the same indexes as the handle case destroys, so both loops see the same pattern and
    // count 682.
    for (int i = 0; i < kCount; ++i)
        pointers.push_back(i % 3 == 0 ? nullptr : &storage[std::size_t(i)]);
    for (auto _ : state) {
        int alive = 0;
        for (int* p : pointers)
            alive += p != nullptr;
        benchmark::DoNotOptimize(alive);
    }
}
BENCHMARK(PointerNullTest);

} // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv, {{"HandleAliveTest", "PointerNullTest", 2.0}});
}
