#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

#include <vector>

namespace orvane {

// The singletons an engine has registered. A registration normally ends in its object's
// destruction hook; this catches the objects whose hooks never run (a template's own
// component, an object destroyed before the engine woke it) and whatever is left when the
// engine goes, so no registration outlives its object or its engine.
class SingletonRegistry : public engine::EngineModule {
public:
    using Clear = void (*)(const engine::Object* instance);

    explicit SingletonRegistry(engine::Engine& engine);
    ~SingletonRegistry() override;

    // `clear` forgets `instance` when it is still the registered object of its type.
    void Track(const engine::Object* instance, Clear clear);

private:
    struct Entry {
        const engine::Object* instance;
        Clear clear;
    };
    void OnObjectDestroying(engine::Object* object);

    engine::Engine& _engine;
    engine::EventToken _destroying;
    std::vector<Entry> _entries;
};

} // namespace orvane
