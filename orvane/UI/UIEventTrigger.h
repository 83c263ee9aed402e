#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PersistentEvent.h"

namespace orvane {

// Runs its event lists when the component is enabled and disabled.
class UIEventTrigger : public engine::Behaviour {
    ENGINE_OBJECT(UIEventTrigger, engine::Behaviour)
public:
    UIEventTrigger() = default;
    static void DeclareFields(engine::FieldSet<UIEventTrigger>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::PersistentEvent<> _onEnable;
    engine::PersistentEvent<> _onDisable;
};

} // namespace orvane
