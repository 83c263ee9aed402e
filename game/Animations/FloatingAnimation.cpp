/*
 * Runs one endless tween on the object's height for as long as the component is enabled. OnEnable
 * builds it for a transform or an interface rectangle and tags it with the address of
 * _tweenTarget, by which OnDisable finds and kills it.
 */
#include "game/Animations/FloatingAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_TYPE(FloatingAnimation)

void FloatingAnimation::DeclareFields(engine::FieldSet<FloatingAnimation>& fields) {
    fields.Add("_minY", &FloatingAnimation::_minY)
        .Add("_maxY", &FloatingAnimation::_maxY)
        .Add("_loopDuration", &FloatingAnimation::_loopDuration)
        .Add("_isLocal", &FloatingAnimation::_isLocal)
        .Add("_isWorldSpace", &FloatingAnimation::_isWorldSpace);
}

// With the default values a world object sinks from 0 to -0.15 in 3 seconds and rises again in the
// next 3.
void FloatingAnimation::OnEnable() {
    if (_isWorldSpace) {
        engine::Transform* t = transform();
        _tween = (_isLocal ? engine::DOLocalMoveY(t, _minY, _loopDuration)
                           : engine::DOMoveY(t, _minY, _loopDuration))
                     .From(_maxY);
    } else {
        // This branch needs a RectTransform, as the cast gives null for another transform;
        // _isLocal plays no part here.
        auto* rect = dynamic_cast<engine::RectTransform*>(transform());
        _tween = engine::DOAnchorPosY(rect, _maxY, _loopDuration).From(_minY);
    }
    _tween.SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(&_tweenTarget)
        .SetLink(sceneObject());
}

void FloatingAnimation::OnDisable() {
    // Rewinding has to come before the kill, which ends the tween that knows the starting height.
    _tween.Rewind();
    engine::Tweens::Kill(&_tweenTarget);
    _tween = engine::Tween();
}

} // namespace game
