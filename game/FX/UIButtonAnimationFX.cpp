/*
 * The pointer events are reduced to two flags: whether the button is shown pressed, and whether a
 * press that began on it is still held. SetIsPressed is the single place that starts an animation,
 * and it acts only on a change, so repeated events do not restart it.
 */
#include "game/FX/UIButtonAnimationFX.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace game {

ENGINE_REGISTER_TYPE(UIButtonAnimationFX)

void UIButtonAnimationFX::DeclareFields(engine::FieldSet<UIButtonAnimationFX>& fields) {
    fields.Add("_root", &UIButtonAnimationFX::_root)
        .Add("_scaleWhenPressed", &UIButtonAnimationFX::_scaleWhenPressed);
}

void UIButtonAnimationFX::Awake() {
    if (!_root) _root = transform();
    _button = GetComponent<engine::Button>();
}

void UIButtonAnimationFX::SetIsPressed(bool pressed) {
    if (_isPressed == pressed) return;
    _isPressed = pressed;
    engine::Tweens::Kill(this);
    engine::Transform* root = _root.Get();
    if (!root) return;
    engine::Tween tween =
        pressed ? engine::DOScale(root, _scaleWhenPressed, PressDuration)
                : engine::DOScale(root, 1.f, ReleaseDuration).SetEase(engine::Ease::OutElastic, 0.75f, 0.f);
    // Targeted at this component for the kill above; linked so it still dies with the root.
    tween.SetUpdate(true).SetTarget(this).SetLink(root->sceneObject());
}

void UIButtonAnimationFX::OnPointerDown(engine::PointerEventData&) {
    const engine::Button* button = _button.Get();
    if (button && !button->IsInteractable()) return;
    SetIsPressed(true);
    // Set only past the interactable check, so a refused press cannot take effect later by
    // dragging out and back in.
    _isPointerDown = true;
}

void UIButtonAnimationFX::OnPointerUp(engine::PointerEventData&) {
    SetIsPressed(false);
    _isPointerDown = false;
}

void UIButtonAnimationFX::OnPointerEnter(engine::PointerEventData&) {
    if (_isPointerDown) SetIsPressed(true);
}

void UIButtonAnimationFX::OnPointerExit(engine::PointerEventData&) {
    // The held flag stays set here, which is what lets OnPointerEnter press again.
    SetIsPressed(false);
}

void UIButtonAnimationFX::OnDisable() {
    // Both flags are cleared, so a press cut short by disabling is not resumed when the pointer
    // next enters.
    SetIsPressed(false);
    _isPointerDown = false;
}

} // namespace game
