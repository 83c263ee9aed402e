#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/Toggle.h"

#include <vector>

namespace orvane {

// Dresses a toggle (its own, or the one on the same object): shows one set of objects while it is
// on and another while it is off, optionally runs event lists on each change and when enabled, and
// can show an overlay canvas just above the toggle's canvas while the toggle is not interactable.
class UIToggle : public engine::Behaviour {
    ENGINE_OBJECT(UIToggle, engine::Behaviour)
public:
    UIToggle() = default;
    static void DeclareFields(engine::FieldSet<UIToggle>& fields);

    bool IsInteractable() const;
    void SetIsInteractable(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeRefresh(bool isOn);
    void OnEnableRefresh(bool isOn);
    void ShowObjects(bool isOn);

    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Canvas> _fadeDisabledCanvas;
    std::vector<engine::Ref<engine::SceneObject>> _onObjects;
    std::vector<engine::Ref<engine::SceneObject>> _offObjects;
    bool _useEvents = false;
    engine::PersistentEvent<> _onToggleOn;
    engine::PersistentEvent<> _onToggleOff;
    bool _useOnEnableEvents = false;
    engine::PersistentEvent<> _onEnableToggleOn;
    engine::PersistentEvent<> _onEnableToggleOff;
};

} // namespace orvane
