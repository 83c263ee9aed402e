#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; without `AllowSwitchOff`, exactly one once it has started
// (the first registered toggle is turned on when none is).
class ToggleGroup final : public UIBehaviour {
    ENGINE_OBJECT(ToggleGroup, UIBehaviour)
public:
    ToggleGroup() = default;
    static void DeclareFields(FieldSet<ToggleGroup>& fields);

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, even when switching off is not allowed.
    void SetAllTogglesOff(bool sendCallback = true);
    // `toggle` was turned on: the others go off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void EnsureValidState();

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace engine
