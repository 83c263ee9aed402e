/*
 * Blocks a button while the component is enabled and frees it when the delay has run out. The fill
 * amount is itself the timer: OnEnable sets it to 1, Update drains it, and at zero the component
 * disables itself.
 */
#include "game/UI/UIDelayButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UI/ButtonPlus.h"

namespace game {

ENGINE_REGISTER_TYPE(UIDelayButton)

void UIDelayButton::DeclareFields(engine::FieldSet<UIDelayButton>& fields) {
    fields.Add("_delay", &UIDelayButton::_delay).Add("_fillImage", &UIDelayButton::_fillImage);
}

void UIDelayButton::Awake() {
    _button = GetComponent<engine::Button>();
    _buttonPlus = GetComponent<ButtonPlus>();
    UICanvasElement::Awake();
}

void UIDelayButton::SetInteractable(bool interactable) {
    if (ButtonPlus* plus = _buttonPlus.Get())
        plus->SetInteractable(interactable);
    else if (engine::Button* button = _button.Get())
        button->SetInteractable(interactable);
    if (engine::Image* fill = _fillImage.Get()) fill->SetFillAmount(interactable ? 0.f : 1.f);
}

void UIDelayButton::OnEnable() {
    SetInteractable(false);
}

void UIDelayButton::Update() {
    engine::Image* fill = _fillImage.Get();
    // With a delay of 2 s, a frame of 0.02 s takes 0.01 off the fill. Without a fill image the
    // first Update ends the block.
    const float left = (fill ? fill->FillAmount() : 0.f) - engine::Time::DeltaTime() / _delay;
    if (fill) fill->SetFillAmount(left);
    if (left <= 0.f) {
        // OnDisable does the unblocking, so disabling the component early frees the button as
        // well.
        SetEnabled(false);
        return;
    }
    // Nothing else may unblock it meanwhile; the fill drains on.
    if (ButtonPlus* plus = _buttonPlus.Get())
        plus->SetInteractable(false);
    else if (engine::Button* button = _button.Get())
        button->SetInteractable(false);
}

void UIDelayButton::OnDisable() {
    SetInteractable(true);
}

} // namespace game
