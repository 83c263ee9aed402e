/*
 * Drives the shared repeater from this component's own pointer events, passing the button from
 * Button() while a press is held.
 */
#include "orvane/UI/RepeatButton.h"

#include "engine/core/Codec.h"

namespace orvane {

ENGINE_REGISTER_TYPE(RepeatButton)

void RepeatButton::DeclareFields(engine::FieldSet<RepeatButton>& fields) {
    fields.Add("_firstTimeDelay", &RepeatButton::_firstTimeDelay)
        .Add("_timeBetweenCall", &RepeatButton::_timeBetweenCall);
}

void RepeatButton::OnPointerDown(engine::PointerEventData& eventData) {
    _repeater.Press(eventData, _firstTimeDelay);
}

void RepeatButton::OnPointerUp(engine::PointerEventData&) {
    _repeater.Release();
}

void RepeatButton::OnDisable() {
    // Forgets the press, which would otherwise go on repeating after enabling if no pointer
    // release had come.
    _repeater.Release();
}

void RepeatButton::Update() {
    if (_repeater.IsPressed()) _repeater.Update(Button(), _timeBetweenCall);
}

} // namespace orvane
