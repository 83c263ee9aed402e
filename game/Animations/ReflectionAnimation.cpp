/*
 * Places the object each frame on the line from the position stored in Awake to _endPosition,
 * computed afresh from game time so that no error builds up.
 */
#include "game/Animations/ReflectionAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace game {

ENGINE_REGISTER_TYPE(ReflectionAnimation)

void ReflectionAnimation::DeclareFields(engine::FieldSet<ReflectionAnimation>& fields) {
    fields.Add("_endPosition", &ReflectionAnimation::_endPosition)
        .Add("_duration", &ReflectionAnimation::_duration)
        .Add("_delay", &ReflectionAnimation::_delay);
}

void ReflectionAnimation::Awake() {
    _startPosition = transform()->LocalPosition();
}

void ReflectionAnimation::LateUpdate() {
    // With _duration 2 and _delay 3, time 7 gives 3.5, which wraps to 0.5: halfway.
    const float p = engine::Mathf::Repeat(engine::Time::GameTime() / _duration, _delay);
    transform()->SetLocalPosition(_startPosition + (_endPosition - _startPosition) * p);
}

} // namespace game
