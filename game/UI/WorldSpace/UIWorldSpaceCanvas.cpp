/*
 * Shows and hides a world canvas by fading its group, and scales it on request. Awake puts
 * everything in the hidden state, and the enable and disable callbacks both go through SetEnable,
 * which replaces any running fade. Scale tweens carry their own id, so fading and scaling do not
 * cancel each other.
 */
#include "game/UI/WorldSpace/UIWorldSpaceCanvas.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/CanvasGroupTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "orvane/Camera/TargetCamera.h"

namespace game {

ENGINE_REGISTER_TYPE(UIWorldSpaceCanvas)

void UIWorldSpaceCanvas::Awake() {
    _canvas = GetComponent<engine::Canvas>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _billboard = GetComponent<orvane::Billboard>();
    engine::Canvas* canvas = _canvas.Get();
    if (canvas && canvas->IsRootCanvas() && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay)
        canvas->SetWorldCamera(orvane::TargetCamera::Instance()->UICamera());
    // Taken before any scaling, as this is the size SetScaleUp(false) returns to.
    _initialScale = transform()->LocalScale();
    SetEnabled(false);
    if (_billboard) _billboard->SetEnabled(false);
    if (canvas) canvas->SetEnabled(false);
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

void UIWorldSpaceCanvas::OnEnable() {
    SetEnable(true);
}

void UIWorldSpaceCanvas::OnDisable() {
    SetEnable(false);
}

void UIWorldSpaceCanvas::OnDestroy() {
    // The fades are not linked to the scene object as the scale tween is, so they are ended by
    // hand.
    KillFades();
}

void UIWorldSpaceCanvas::SetEnable(bool value) {
    // Flipping the switch can run OnEnable or OnDisable, which re-enter this method; KillFades
    // below then discards the nested call's fade, leaving one.
    SetEnabled(value);
    if (_billboard) _billboard->SetEnabled(value);
    // Without this, a fade out still running could complete later and switch off a canvas that has
    // just been shown again.
    KillFades();
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (value) {
        if (_canvas) _canvas->SetEnabled(true);
        if (group) engine::DOFade(group, 1, FadeDuration);
        return;
    }
    if (!group) {
        if (_canvas) _canvas->SetEnabled(false);
        return;
    }
    // The canvas stays on until alpha reaches 0, or the fade would not be seen. The callback holds
    // its own canvas reference and does not use this component.
    engine::DOFade(group, 0, FadeDuration).OnComplete([canvas = _canvas] {
        if (canvas) canvas->SetEnabled(false);
    });
}

void UIWorldSpaceCanvas::SetScaleUp(bool value) {
    if (value == _isScaledUp) return;
    engine::Tweens::Kill(&_scaleUpTweenTarget);
    const engine::Vector3 size =
        value ? engine::Vector3(ScaleUpSize, ScaleUpSize, ScaleUpSize) : _initialScale;
    engine::DOScale(transform(), size, ScaleDuration).SetId(&_scaleUpTweenTarget).SetLink(sceneObject());
    _isScaledUp = value;
}

void UIWorldSpaceCanvas::KillFades() {
    if (_canvasGroup) engine::Tweens::Kill(_canvasGroup.Get());
}

} // namespace game
