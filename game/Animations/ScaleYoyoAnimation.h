#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/math/Vector3.h"

namespace game {

// Pulses its object's size back and forth between _minScale and _maxScale times its starting
// scale, one way per _loopDuration seconds of game time.
class ScaleYoyoAnimation : public engine::Behaviour {
    ENGINE_OBJECT(ScaleYoyoAnimation, engine::Behaviour)
public:
    ScaleYoyoAnimation() = default;
    static void DeclareFields(engine::FieldSet<ScaleYoyoAnimation>& fields);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float _minScale = 1.f;
    float _maxScale = 1.2f;
    float _loopDuration = 1.f;
    engine::Vector3 _startScale = engine::Vector3::One();
};

} // namespace game
