#include "game/UI/ScreenSpace/UILoadingSpinner.h"

#include "engine/core/Transform.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

ENGINE_REGISTER_TYPE(UILoadingSpinner)

void UILoadingSpinner::DeclareFields(engine::FieldSet<UILoadingSpinner>& fields) {
    fields.Add("_canvasGroup", &UILoadingSpinner::_canvasGroup)
        .Add("_rotationPivotTransform", &UILoadingSpinner::_rotationPivotTransform);
}

void UILoadingSpinner::Fade(float alpha, float duration, float delay) {
    if (!_canvasGroup) return;
    engine::Tweens::Kill(static_cast<const engine::CanvasGroup*>(_canvasGroup.Get()));
    engine::DOFade(_canvasGroup.Get(), alpha, duration).SetDelay(delay).SetUpdate(true);
}

void UILoadingSpinner::OnEnable() {
    Fade(1.f, 1.f, 0.f);
}

void UILoadingSpinner::OnDisable() {
    Fade(0.f, 0.25f, 0.25f);
}

} // namespace game
