// Instantiating a template of 100 objects with 3 components each, and destroying the copy:
// the time per object is reported as a counter.
#include "../support/RatioReporter.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

// A component with one plain value and one reference, so that a copy has both kinds of field to
// carry over.
class Part final : public engine::Behaviour {
    ENGINE_OBJECT(Part, engine::Behaviour)
public:
    static void DeclareFields(engine::FieldSet<Part>& fields) {
        fields.Add("_speed", &Part::_speed).Add("_next", &Part::_next);
    }
    float _speed = 1;
    engine::Ref<engine::Transform> _next;
};

void InstantiateAndDestroy(benchmark::State& state) {
    engine::EngineSettings settings;
    settings.dataDir = std::filesystem::temp_directory_path() / "arena-bench";
    engine::Engine engine(settings);
    auto* root = engine::SceneObject::Create("Template");
    engine::Transform* previous = root->transform();
    // Starts at 1 because the root is the first of the 100 objects. Each object becomes the child
    // of the one before, so the template is a single chain 100 levels deep, not a flat list.
    for (int i = 1; i < 100; ++i) {
        auto* object = engine::SceneObject::Create("Part", previous);
        for (int k = 0; k < 3; ++k)
            object->AddComponent<Part>()->_next = previous;
        previous = object->transform();
    }
    // The root's own three bring the total to 300 components; their reference stays unset, as the
    // root has no predecessor.
    for (int k = 0; k < 3; ++k)
        root->AddComponent<Part>();
    root->SetActive(false);
    for (auto _ : state) {
        auto* copy = engine::Object::Instantiate(root);
        copy->SetActive(true);
        engine::Object::DestroyImmediate(copy);
        // Runs inside the timed loop, so its cost counts and destroyed copies don't pile up across
        // iterations.
        engine.CollectDestroyed();
    }
    // The inverted rate gives seconds per object: 1,000 iterations in 0.5 s make 100,000 objects,
    // so 5 microseconds each.
    state.counters["per_object"] = benchmark::Counter(
        double(state.iterations()) * 100, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(InstantiateAndDestroy);

} // namespace

ENGINE_REGISTER_TYPE(Part)

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(argc, argv, {});
}
