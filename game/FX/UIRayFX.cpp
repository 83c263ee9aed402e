/*
 * OnEnable builds an endless tween sequence and OnDisable kills it through the rect they share as
 * target, so each showing starts afresh.
 */
#include "game/FX/UIRayFX.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/RectTransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_TYPE(UIRayFX)

void UIRayFX::Awake() {
    _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    UICanvasElement::Awake();
}

void UIRayFX::OnEnable() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.AppendInterval(Pause)
        .Append(engine::DOAnchorPosX(rect, EndX, SweepDuration).From(StartX).SetEase(engine::Ease::Linear))
        .SetLoops(-1)
        .SetTarget(rect);
    // Skips 1 s of the opening 3 s pause, leaving 2 s; later cycles wait the full 3 s.
    sequence.Goto(FirstCycleOffset, true);
}

void UIRayFX::OnDisable() {
    if (engine::RectTransform* rect = _rectTransform.Get()) engine::Tweens::Kill(rect);
}

} // namespace game
