#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/math/Vector3.h"

namespace game {

// A reflection sliding over a surface: from its starting local position towards _endPosition,
// reaching it after _duration seconds of game time and going on at that speed until _delay
// lengths are covered, then starting over. A _delay of 1 stops exactly at the end.
class ReflectionAnimation : public engine::Behaviour {
    ENGINE_OBJECT(ReflectionAnimation, engine::Behaviour)
public:
    ReflectionAnimation() = default;
    static void DeclareFields(engine::FieldSet<ReflectionAnimation>& fields);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 _endPosition;
    float _duration = 1.f;
    float _delay = 1.f;
    engine::Vector3 _startPosition;
};

} // namespace game
