/*
 * Ties a toggle's value to two sets of objects and to optional event lists. Enabling looks up the
 * toggle if none was assigned, applies the current value once, then subscribes, so later changes
 * come through the listener until disabling removes it. The overlay canvas is handled apart from
 * the value: it follows interactability only.
 */
#include "orvane/UI/UIToggle.h"

#include "engine/core/Codec.h"
#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UIToggle)

void UIToggle::DeclareFields(engine::FieldSet<UIToggle>& fields) {
    fields.Add("_toggle", &UIToggle::_toggle)
        .Add("_fadeDisabledCanvas", &UIToggle::_fadeDisabledCanvas)
        .Add("_onObjects", &UIToggle::_onObjects)
        .Add("_offObjects", &UIToggle::_offObjects)
        .Add("_useEvents", &UIToggle::_useEvents)
        .Add("_onToggleOn", &UIToggle::_onToggleOn)
        .Add("_onToggleOff", &UIToggle::_onToggleOff)
        .Add("_useOnEnableEvents", &UIToggle::_useOnEnableEvents)
        .Add("_onEnableToggleOn", &UIToggle::_onEnableToggleOn)
        .Add("_onEnableToggleOff", &UIToggle::_onEnableToggleOff);
}

bool UIToggle::IsInteractable() const {
    engine::Toggle* toggle = _toggle.Get();
    return toggle && toggle->Interactable();
}

void UIToggle::SetIsInteractable(bool value) {
    engine::Toggle* toggle = _toggle.Get();
    if (toggle) toggle->SetInteractable(value);
    // The overlay shows the opposite of `value`. It is updated here and in OnEnable only, and
    // without a toggle it still follows the value passed.
    if (engine::Canvas* fade = _fadeDisabledCanvas.Get()) fade->sceneObject()->SetActive(!value);
}

void UIToggle::OnEnable() {
    if (!_toggle) _toggle = GetComponent<engine::Toggle>();
    engine::Toggle* toggle = _toggle.Get();
    if (!toggle) return;
    OnEnableRefresh(toggle->IsOn());
    toggle->OnValueChanged().AddListener(this, &UIToggle::ChangeRefresh);
    if (engine::Canvas* fade = _fadeDisabledCanvas.Get()) {
        // The overlay is active while its sorting is set, and is hidden again at the end if the
        // toggle is interactable.
        fade->sceneObject()->SetActive(true);
        fade->SetOverrideSorting(true);
        engine::Canvas* below = GetComponentInParent<engine::Canvas>();
        // One above the nearest canvas: order 5 gives 6, and no canvas at all gives 1.
        fade->SetSortingOrder((below ? below->SortingOrder() : 0) + 1);
        if (toggle->Interactable()) fade->sceneObject()->SetActive(false);
    }
}

void UIToggle::OnDisable() {
    if (engine::Toggle* toggle = _toggle.Get())
        toggle->OnValueChanged().RemoveListener(this, &UIToggle::ChangeRefresh);
}

void UIToggle::ShowObjects(bool isOn) {
    for (const auto& o : _onObjects)
        if (o) o->SetActive(isOn);
    for (const auto& o : _offObjects)
        if (o) o->SetActive(!isOn);
}

void UIToggle::ChangeRefresh(bool isOn) {
    ShowObjects(isOn);
    if (_useEvents) (isOn ? _onToggleOn : _onToggleOff).Invoke();
}

void UIToggle::OnEnableRefresh(bool isOn) {
    ShowObjects(isOn);
    // The enable events replace the change events here rather than adding to them. With only
    // `_useEvents` set, enabling runs the same list as a change to that value would.
    if (_useOnEnableEvents)
        (isOn ? _onEnableToggleOn : _onEnableToggleOff).Invoke();
    else if (_useEvents)
        (isOn ? _onToggleOn : _onToggleOff).Invoke();
}

} // namespace orvane
