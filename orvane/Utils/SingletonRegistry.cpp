/*
 * Remembers the registered object of each singleton type with the function that forgets it, and
 * calls that function when the engine announces the object's destruction or goes away itself.
 */
#include "orvane/Utils/SingletonRegistry.h"

#include <algorithm>

namespace orvane {

SingletonRegistry::SingletonRegistry(engine::Engine& engine)
    : _engine(engine),
      _destroying(engine.ObjectDestroying().Subscribe([this](engine::Object* o) { OnObjectDestroying(o); })) {
}

SingletonRegistry::~SingletonRegistry() {
    // Unsubscribed first, as the handler captures this.
    _engine.ObjectDestroying().Unsubscribe(_destroying);
    for (const Entry& entry : _entries)
        entry.clear(entry.instance);
}

void SingletonRegistry::Track(const engine::Object* instance, Clear clear) {
    // The clear function identifies the type, so a new instance replaces the old one in its entry.
    for (Entry& entry : _entries)
        if (entry.clear == clear) {
            entry.instance = instance;
            return;
        }
    _entries.push_back({instance, clear});
}

void SingletonRegistry::OnObjectDestroying(engine::Object* object) {
    auto it =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.instance == object; });
    if (it == _entries.end()) return;
    // Copied because erase invalidates the iterator.
    Entry entry = *it;
    _entries.erase(it);
    entry.clear(entry.instance);
}

} // namespace orvane
