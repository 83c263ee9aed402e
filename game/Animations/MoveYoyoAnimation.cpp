/*
 * Drives the object's position with one looping tween, in local or world space, from OnEnable
 * until OnDisable kills it by its id. No handle is kept, because the address of _tweenTarget is
 * enough to find it.
 */
#include "game/Animations/MoveYoyoAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_TYPE(MoveYoyoAnimation)

void MoveYoyoAnimation::DeclareFields(engine::FieldSet<MoveYoyoAnimation>& fields) {
    fields.Add("_startPosition", &MoveYoyoAnimation::_startPosition)
        .Add("_endPosition", &MoveYoyoAnimation::_endPosition)
        .Add("_isLocal", &MoveYoyoAnimation::_isLocal)
        .Add("_duration", &MoveYoyoAnimation::_duration);
}

void MoveYoyoAnimation::OnEnable() {
    engine::Transform* t = transform();
    // A _duration of 1 gives a cycle of 2 seconds, one out and one back. Since the cycle ends
    // where it began, the loop restarts instead of reversing.
    const float cycle = 2.f * _duration;
    engine::Tween tween =
        _isLocal ? engine::DOLocalMove(t, _endPosition, cycle) : engine::DOMove(t, _endPosition, cycle);
    // Two flashes go to the end and come back within one cycle.
    tween.From(_startPosition)
        .SetEase(engine::Ease::InOutFlash, 2.f, 0.f)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetId(&_tweenTarget)
        .SetLink(sceneObject());
}

void MoveYoyoAnimation::OnDisable() {
    engine::Tweens::Kill(&_tweenTarget);
}

} // namespace game
