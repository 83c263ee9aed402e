#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

ENGINE_REGISTER_TYPE(Button)

void Button::DeclareFields(FieldSet<Button>& fields) {
    fields.Add("onClick", &Button::_onClick);
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // The pressed look lasts no time without frames to fade over; the state shows again after.
    DoStateTransition(SelectionState::Pressed);
    Press();
    EvaluateAndTransitionToSelectionState();
}

} // namespace engine
