/*
 * Sets the object's scale each frame from game time and the scale stored in Awake, never from the
 * current scale, so the pulse cannot drift.
 */
#include "game/Animations/ScaleYoyoAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

ENGINE_REGISTER_TYPE(ScaleYoyoAnimation)

void ScaleYoyoAnimation::DeclareFields(engine::FieldSet<ScaleYoyoAnimation>& fields) {
    fields.Add("_minScale", &ScaleYoyoAnimation::_minScale)
        .Add("_maxScale", &ScaleYoyoAnimation::_maxScale)
        .Add("_loopDuration", &ScaleYoyoAnimation::_loopDuration);
}

void ScaleYoyoAnimation::Awake() {
    _startScale = transform()->LocalScale();
}

void ScaleYoyoAnimation::LateUpdate() {
    // With the default values, time 1.25 folds back to 0.75 and the factor is 1.15.
    const float p = engine::Mathf::PingPong(engine::Time::GameTime() / _loopDuration, 1.f);
    transform()->SetLocalScale(_startScale * (_minScale + (_maxScale - _minScale) * p));
}

} // namespace game
