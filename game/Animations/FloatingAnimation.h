#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/tween/Tween.h"

namespace game {

// Bobs its object up and down forever while enabled (in-out-sine, back and forth): a world
// object's height from _maxY to _minY, an interface element's anchored height from _minY to
// _maxY. Disabled, it rests at the height it started the loop from.
class FloatingAnimation : public engine::Behaviour {
    ENGINE_OBJECT(FloatingAnimation, engine::Behaviour)
public:
    FloatingAnimation() = default;
    static void DeclareFields(engine::FieldSet<FloatingAnimation>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _minY = -0.15f;
    float _maxY = 0.f;
    float _loopDuration = 3.f;
    bool _isLocal = true;
    bool _isWorldSpace = true;
    // Only its address matters: the id of this component's tween.
    char _tweenTarget = 0;
    engine::Tween _tween;
};

} // namespace game
