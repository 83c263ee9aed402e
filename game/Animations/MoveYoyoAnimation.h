#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/math/Vector3.h"

namespace game {

// Moves its object from a start point to an end point and back, again and again, while it is
// enabled: one cycle of 2 × _duration is a flash ease of two swings. Disabled, it stops where it is.
class MoveYoyoAnimation : public engine::Behaviour {
    ENGINE_OBJECT(MoveYoyoAnimation, engine::Behaviour)
public:
    MoveYoyoAnimation() = default;
    static void DeclareFields(engine::FieldSet<MoveYoyoAnimation>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector3 _startPosition;
    engine::Vector3 _endPosition;
    bool _isLocal = false;
    float _duration = 1.f;
    // Only its address matters: the id of this component's tween.
    char _tweenTarget = 0;
};

} // namespace game
