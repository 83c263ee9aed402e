#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PersistentEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// An on/off switch: a click (or submit) flips it while it is active and interactable, and
// `OnValueChanged` passes the new state. Its checkmark graphic is shown (renderer alpha 1) while
// it is on. In a group, turning one toggle on turns the group's others off, and a group that does
// not allow switching off keeps one toggle on.
class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_OBJECT(Toggle, Selectable)
public:
    Toggle() = default;
    static void DeclareFields(FieldSet<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* Checkmark() const { return _graphic.Get(); }
    void SetCheckmark(Graphic* graphic);

    PersistentEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void InternalToggle();
    void PlayEffect();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<Graphic> _graphic;
    PersistentEvent<bool> _onValueChanged;
};

} // namespace engine
