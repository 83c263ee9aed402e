/*
 * Makes at most one copy per update, drops destroyed copies from its list, and ends the run when
 * the count is reached and the list is empty.
 */
#include "app/arena/Demo/Spawner.h"

#include "engine/core/Application.h"
#include "engine/core/Codec.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace arena {

ENGINE_REGISTER_TYPE(Spawner)

void Spawner::DeclareFields(engine::FieldSet<Spawner>& fields) {
    fields.Add("_template", &Spawner::_template)
        .Add("_interval", &Spawner::_interval)
        .Add("_count", &Spawner::_count);
}

void Spawner::Start() {
    _nextSpawnTime = engine::Time::GameTime();
    engine::Debug::Log("Spawner ready: " + std::to_string(_count) + " copies of " +
                       (_template ? _template->Name() : std::string("nothing")));
}

void Spawner::Update() {
    // A ref tests false once its object is destroyed; without this pass the list would never
    // empty.
    std::erase_if(_live, [](const auto& ref) { return !ref; });
    if (_spawned < _count && _template && engine::Time::GameTime() >= _nextSpawnTime) {
        auto* copy = engine::Object::Instantiate(_template.Get(), transform());
        copy->SetName(_template->Name() + " " + std::to_string(++_spawned));
        _live.emplace_back(copy);
        // Counts from the due time, not the current one, so delays don't add up: a copy due at 1.0
        // but made at 1.1 still puts the next at 1.5.
        _nextSpawnTime += _interval;
        engine::Debug::Log("Spawned " + copy->Name());
    }
    if (_spawned >= _count && _live.empty()) {
        engine::Debug::Log("Demo complete after " + std::to_string(engine::Time::FrameCount()) + " frames");
        engine::Application::Quit(0);
        // Keeps later updates from logging and quitting again.
        SetEnabled(false);
    }
}

} // namespace arena
