/*
 * Runs the loading spinner from its enabled flag: enabling restarts the turn, fades the group in
 * and fills the progress over a time derived from the ETA, while disabling stops the turn,
 * completes the fill and fades out. The progress has no field of its own; it lives in the mask's
 * padding, which Progress and SetProgress convert both ways. The ETA is read only in OnEnable, so
 * it has to be set before the spinner is enabled.
 */
#include "game/UI/ScreenSpace/UILoadingSpinner.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace game {

ENGINE_REGISTER_TYPE(UILoadingSpinner)

void UILoadingSpinner::DeclareFields(engine::FieldSet<UILoadingSpinner>& fields) {
    fields.Add("_canvasGroup", &UILoadingSpinner::_canvasGroup)
        .Required()
        .Add("_rotationPivotTransform", &UILoadingSpinner::_rotationPivotTransform)
        .Required();
}

float UILoadingSpinner::Progress() const {
    // A missing mask or a zero height reads as full, which also keeps the division below away from
    // zero.
    if (!_rectMask2D || _height == 0) return 1.f;
    return 1.f - _rectMask2D->Padding().w / _height;
}

void UILoadingSpinner::SetProgress(float value) {
    if (!_rectMask2D) return;
    engine::Vector4 padding = _rectMask2D->Padding();
    // The padding covers the part still to come: at height 200 a value of 0.25 gives 150, and
    // Progress reads back 1 - 150 / 200 = 0.25.
    padding.w = (1.f - value) * _height;
    _rectMask2D->SetPadding(padding);
}

void UILoadingSpinner::Awake() {
    _rectMask2D = GetComponentInChildren<engine::RectMask2D>(true);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) _height = rect->rect().height;
    SetProgress(0);
}

void UILoadingSpinner::Fade(float alpha, float duration, float delay) {
    if (!_canvasGroup) return;
    // An opposite fade still running would write the same alpha. The new fade sets no start value,
    // so it continues from the current alpha.
    engine::Tweens::Kill(static_cast<const engine::CanvasGroup*>(_canvasGroup.Get()));
    engine::DOFade(_canvasGroup.Get(), alpha, duration)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetLink(sceneObject());
}

void UILoadingSpinner::TweenProgress(float duration, engine::Ease ease) {
    engine::Ref<UILoadingSpinner> self(this);
    // Starts from the present fill, so closing at 0.6 animates only the last 0.4. The callbacks
    // test the reference because they may outlive the spinner.
    engine::Tweens::To<float>([self] { return self ? self->Progress() : 1.f; },
                              [self](float value) {
                                  if (self) self->SetProgress(value);
                              },
                              1.f, duration)
        .SetEase(ease)
        .SetTarget(_rectMask2D.Get())
        .SetUpdate(true)
        .SetLink(sceneObject());
}

void UILoadingSpinner::OnEnable() {
    if (engine::Transform* pivot = _rotationPivotTransform.Get()) {
        engine::Tweens::Kill(static_cast<const engine::Transform*>(pivot));
        pivot->SetLocalRotation(engine::Quaternion::Identity());
        // The turn is added to the current rotation, since a target of 360 degrees is the same
        // orientation as the start.
        engine::DOLocalRotate(pivot, engine::Vector3(0, 0, 360), TurnDuration,
                              engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1)
            .SetUpdate(true)
            .SetLink(sceneObject());
    }
    Fade(1.f, FadeInDuration, 0.f);
    if (!_rectMask2D) return;
    engine::Tweens::Kill(_rectMask2D.Get());
    // Without a positive ETA there is no time to fill over, so the bar is full at once. The
    // default of 20 fills over 20 x 1.5 = 30 s.
    if (_eta <= 0) {
        SetProgress(1);
        return;
    }
    SetProgress(0);
    TweenProgress(_eta * ETAFactor, engine::Ease::OutQuint);
}

void UILoadingSpinner::OnDisable() {
    if (engine::Transform* pivot = _rotationPivotTransform.Get())
        engine::Tweens::Kill(static_cast<const engine::Transform*>(pivot));
    Fade(0.f, FadeOutDuration, FadeOutDelay);
    if (!_rectMask2D) return;
    // The long fill has to stop first, or it and the closing one would both write the padding.
    engine::Tweens::Kill(_rectMask2D.Get());
    TweenProgress(ProgressEndDuration, engine::Ease::Linear);
}

} // namespace game
