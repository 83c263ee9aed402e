/*
 * Moves its object in a straight line and adds up frame time until the age reaches the lifetime,
 * logging its start and its end position.
 */
#include "app/arena/Demo/Mover.h"

#include "engine/core/Codec.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <cstdio>

namespace arena {

ENGINE_REGISTER_TYPE(Mover)

void Mover::DeclareFields(engine::FieldSet<Mover>& fields) {
    fields.Add("_velocity", &Mover::_velocity)
        .Add("_lifetime", &Mover::_lifetime)
        .Add("_marker", &Mover::_marker);
}

void Mover::Start() {
    std::string marker = _marker ? _marker->Name() + " under " + _marker->Parent()->Name() : "none";
    engine::Debug::Log(Name() + " starts; its marker is " + marker);
}

void Mover::Update() {
    transform()->Translate(_velocity * engine::Time::DeltaTime(), engine::Space::World);
    _age += engine::Time::DeltaTime();
    // The age is tested after the move, so the last frame still moves the object: with a lifetime
    // of 1 and frames of 0.4 s it goes at age 1.2.
    if (_age >= _lifetime) Destroy(sceneObject());
}

void Mover::OnDestroy() {
    engine::Vector3 p = transform()->Position();
    char text[96];
    std::snprintf(text, sizeof text, " ends at (%.2f, %.2f, %.2f)", double(p.x), double(p.y), double(p.z));
    engine::Debug::Log(Name() + text);
}

} // namespace arena
