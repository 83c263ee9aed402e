/*
 * Flips an on/off value on click or submit, shows it through the checkmark's alpha and reports it
 * to listeners. Changes of value go through Set, which consults the group before the checkmark and
 * the callback, so both see the settled value. Enabling joins the group; disabling and destroying
 * leave it.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ENGINE_REGISTER_TYPE(Toggle)

void Toggle::DeclareFields(FieldSet<Toggle>& fields) {
    fields.Add("isOn", &Toggle::_isOn)
        .Add("group", &Toggle::_group)
        .Add("graphic", &Toggle::_graphic)
        .Add("onValueChanged", &Toggle::_onValueChanged);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (_isOn == value) return;
    _isOn = value;
    ToggleGroup* group = _group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // The new value is already stored, so AnyTogglesOn counts it. Switching off the only
        // toggle that is on, in a group that forbids this, finds none on and puts it back on;
        // listeners then receive true.
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect();
    if (sendCallback) _onValueChanged.Invoke(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get(); old && old != group) old->UnregisterToggle(this);
    _group = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetCheckmark(Graphic* graphic) {
    _graphic = graphic;
    PlayEffect();
}

void Toggle::PlayEffect() {
    if (Graphic* g = _graphic.Get()) g->SetRendererAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = _group.Get()) {
        // Registering comes first because NotifyToggleOn throws for a toggle that is not in the
        // group's list.
        group->RegisterToggle(this);
        if (_isOn && group->IsActiveAndEnabled()) group->NotifyToggleOn(this);
    }
    PlayEffect();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = _group.Get()) group->UnregisterToggle(this);
}

} // namespace engine
