/*
 * Holds the registered toggles and turns the others off when one goes on. Toggles register
 * themselves and announce when they are on; the group answers through their own setters, which ask
 * it back whether any toggle is still on. Starting and enabling both repair the list and the
 * state.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/Codec.h"
#include "engine/core/Exceptions.h"
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(ToggleGroup)

void ToggleGroup::DeclareFields(FieldSet<ToggleGroup>& fields) {
    fields.Add("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (const auto& t : _toggles)
        if (t.Get() == toggle) return;
    _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops references whose toggle no longer exists.
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& t : _toggles)
        if (t && t->IsOn()) on.push_back(t.Get());
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    bool member =
        std::any_of(_toggles.begin(), _toggles.end(), [toggle](const Ref<Toggle>& t) { return t == toggle; });
    if (!member)
        throw ArgumentException("Toggle " + toggle->Name() + " is not part of ToggleGroup " + Name());
    // Works on a copy, since a callback may register or unregister toggles and change the list
    // mid-loop.
    std::vector<Ref<Toggle>> toggles = _toggles;
    for (const auto& t : toggles) {
        if (!t || t.Get() == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allow = _allowSwitchOff;
    // Without this, the last toggle to go off would find none on and turn itself back on in
    // Toggle::Set.
    _allowSwitchOff = true;
    std::vector<Ref<Toggle>> toggles = _toggles;
    for (const auto& t : toggles)
        if (t) t->Set(false, sendCallback);
    _allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (!_allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
        _toggles.front()->SetIsOn(true);
        // Toggle::Set notifies only when both toggle and group are active, so the others are told
        // here in any case.
        NotifyToggleOn(_toggles.front().Get());
    }
    std::vector<Toggle*> on = ActiveToggles();
    // Index 0 is skipped: the earliest registered toggle that is on stays on.
    for (std::size_t i = 1; i < on.size(); ++i)
        on[i]->SetIsOn(false);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

} // namespace engine
