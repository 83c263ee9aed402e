#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/ui/PersistentEvent.h"

namespace orvane {

// Runs its event lists (set in content, then code listeners) when the component is enabled and
// disabled.
class EnableListener : public engine::Behaviour {
    ENGINE_OBJECT(EnableListener, engine::Behaviour)
public:
    EnableListener() = default;
    static void DeclareFields(engine::FieldSet<EnableListener>& fields);

    engine::PersistentEvent<> OnEnableEvent;
    engine::PersistentEvent<> OnDisableEvent;

protected:
    void OnEnable() override { OnEnableEvent.Invoke(); }
    void OnDisable() override { OnDisableEvent.Invoke(); }
};

} // namespace orvane
