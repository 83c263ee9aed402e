/*
 * Forwards pointer and frame events to the repeater, which decides when the button found in Awake
 * is submitted.
 */
#include "orvane/UI/HoldButton.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(HoldButton)

void HoldButton::DeclareFields(engine::FieldSet<HoldButton>& fields) {
    fields.Add("_firstTimeDelay", &HoldButton::_firstTimeDelay)
        .Add("_timeBetweenCall", &HoldButton::_timeBetweenCall);
}

void HoldButton::Awake() {
    _button = GetComponent<engine::Button>();
}

void HoldButton::OnPointerDown(engine::PointerEventData& eventData) {
    _repeater.Press(eventData, _firstTimeDelay);
}

void HoldButton::OnPointerUp(engine::PointerEventData&) {
    _repeater.Release();
}

void HoldButton::OnDisable() {
    // A disabled component gets no updates but would keep the press, and repeating would resume on
    // enabling if the pointer's release had not arrived meanwhile.
    _repeater.Release();
}

void HoldButton::Update() {
    _repeater.Update(_button.Get(), _timeBetweenCall);
}

} // namespace orvane
