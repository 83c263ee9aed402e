#pragma once

#include "engine/core/Behaviour.h"

namespace orvane {

// Lets the content size fitter and the layout group on its object run through two late updates
// after each activation, then switches them off. Without `_updateOnceWhenActivated` the component
// starts disabled and disables itself after the update; with it, it repeats the update on every
// activation of its object and switches the layout components off again at every later late
// update.
class UILayoutUpdater : public engine::Behaviour {
    ENGINE_OBJECT(UILayoutUpdater, engine::Behaviour)
public:
    UILayoutUpdater() = default;
    static void DeclareFields(engine::FieldSet<UILayoutUpdater>& fields);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void SetLayoutEnabled(bool enabled);

    bool _updateOnceWhenActivated = false;
    int _timer = 0;
};

} // namespace orvane
