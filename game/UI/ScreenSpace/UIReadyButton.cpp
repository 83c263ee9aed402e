/*
 * Counts the blocks placed on a button and switches its highlight effects. The button changes only
 * when the count leaves or returns to zero, so callers can block it independently.
 */
#include "game/UI/ScreenSpace/UIReadyButton.h"

#include "engine/ui/CallableMethods.h"
#include "game/UI/ButtonPlus.h"
#include "orvane/FX/ColorOverTime.h"
#include "orvane/FX/RotationOverTime.h"

namespace game {

ENGINE_REGISTER_TYPE(UIReadyButton)
ENGINE_REGISTER_METHOD(UIReadyButton, OnClick)

void UIReadyButton::DeclareFields(engine::FieldSet<UIReadyButton>& fields) {
    fields.Add("_iconRotationOverTime", &UIReadyButton::_iconRotationOverTime)
        .Required()
        .Add("_flashColorOverTime", &UIReadyButton::_flashColorOverTime)
        .Required();
}

void UIReadyButton::Awake() {
    _buttonPlus = GetComponent<ButtonPlus>();
    SetHighlight(false);
}

void UIReadyButton::RegisterBlock() {
    // With two blocks the count is 2; releasing one leaves 1 and the button stays off.
    if (++_blockCount == 1)
        if (ButtonPlus* button = _buttonPlus.Get()) button->SetInteractable(false);
}

void UIReadyButton::UnregisterBlock() {
    // Each call must match an earlier RegisterBlock, or the count no longer reaches 0 and 1 at the
    // right moments.
    if (--_blockCount == 0)
        if (ButtonPlus* button = _buttonPlus.Get()) button->SetInteractable(true);
}

// Drops the blocks of all callers at once, so those callers must not release theirs afterwards.
void UIReadyButton::ResetBlock() {
    _blockCount = 0;
    if (ButtonPlus* button = _buttonPlus.Get()) button->SetInteractable(true);
}

void UIReadyButton::SetHighlight(bool value) {
    if (auto* rotation = _iconRotationOverTime.Get()) rotation->SetEnabled(value);
    if (auto* flash = _flashColorOverTime.Get()) flash->SetEnabled(value);
}

void UIReadyButton::OnClick() {
    SetHighlight(false);
}

} // namespace game
