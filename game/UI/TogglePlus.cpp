/*
 * Changes the look of interface elements to match the state of a toggle. Initialize takes the
 * snapshot of the starting look once, and Refresh decides which sets to apply. Changes of the on
 * state reach Refresh through the toggle's event, changes of interactability through
 * SetInteractable.
 */
#include "game/UI/TogglePlus.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"

namespace game {

ENGINE_REGISTER_TYPE(TogglePlus)

void TogglePlus::DeclareFields(engine::FieldSet<TogglePlus>& fields) {
    fields.Add("_offOverrides", &TogglePlus::_offOverrides)
        .Add("_disabledOverrides", &TogglePlus::_disabledOverrides);
}

bool TogglePlus::interactable() {
    return Toggle()->Interactable();
}

void TogglePlus::SetInteractable(bool value) {
    if (interactable() == value) return;
    // The snapshot has to come before the change of state, while the elements still have their
    // starting look.
    Initialize();
    Toggle()->SetInteractable(value);
    Refresh();
}

bool TogglePlus::isOn() {
    return Toggle()->IsOn();
}

void TogglePlus::SetIsOn(bool value) {
    if (isOn() == value) return;
    Initialize();
    // Refreshing is left to the listener that Awake adds to the toggle.
    Toggle()->SetIsOn(value);
}

engine::PersistentEvent<bool>& TogglePlus::onValueChanged() {
    Initialize();
    return Toggle()->OnValueChanged();
}

void TogglePlus::Refresh() {
    engine::Toggle* toggle = Toggle();
    if (!toggle->Interactable()) {
        _disabledOverrides.Apply();
        return;
    }
    // The off look goes over the snapshot, so that nothing of a disabled look outlasts it.
    _defaultOverrides.Apply();
    if (!toggle->IsOn()) _offOverrides.Apply();
}

void TogglePlus::Awake() {
    Toggle()->OnValueChanged().AddListener(this, &TogglePlus::OnToggleChanged);
    Initialize();
}

void TogglePlus::OnEnable() {
    Refresh();
}

void TogglePlus::OnDestroy() {
    if (!_toggle.HasValue()) return;
    if (engine::Toggle* toggle = _toggle.Get(sceneObject()))
        toggle->OnValueChanged().RemoveListener(this, &TogglePlus::OnToggleChanged);
}

void TogglePlus::OnToggleChanged(bool) {
    Refresh();
}

void TogglePlus::Initialize() {
    // Outside play the flag stays false, so the first call in play still takes the snapshot.
    if (_isInitialized || !engine::Application::IsPlaying()) return;
    UIOverrides::ClearDisabledTint(*Toggle());
    UIOverrides::FillDefault(_defaultOverrides, _offOverrides);
    UIOverrides::FillDefault(_defaultOverrides, _disabledOverrides);
    _isInitialized = true;
}

} // namespace game
