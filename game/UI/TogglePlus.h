#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/Toggle.h"
#include "game/UI/UIOverrides.h"
#include "orvane/Utils/CachedComponent.h"

namespace game {

// The companion of the toggle on its object: an off look and a disabled look, each a set of
// overrides; the on look is the snapshot, taken when the companion starts, of every element
// those sets change, and the off look is laid over it. It follows the toggle: every change of
// state and every enabling refreshes the look.
class TogglePlus final : public engine::Behaviour {
    ENGINE_OBJECT(TogglePlus, engine::Behaviour)
public:
    TogglePlus() = default;
    static void DeclareFields(engine::FieldSet<TogglePlus>& fields);

    // The toggle on the same object, added when missing.
    engine::Toggle* Toggle() { return _toggle.GetOrAdd(sceneObject()); }

    bool interactable();
    void SetInteractable(bool value);
    bool isOn();
    void SetIsOn(bool value);
    engine::PersistentEvent<bool>& onValueChanged();

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Initialize();
    void OnToggleChanged(bool isOn);

    UIOverrides _offOverrides;
    UIOverrides _disabledOverrides;

    UIOverrides _defaultOverrides;
    bool _isInitialized = false;
    orvane::CachedComponent<engine::Toggle> _toggle;
};

} // namespace game
