#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace orvane {

// Raises its events when the component is enabled and disabled.
class EnableListener : public engine::Behaviour {
    ENGINE_OBJECT(EnableListener, engine::Behaviour)
public:
    EnableListener() = default;

    engine::Event<> OnEnableEvent;
    engine::Event<> OnDisableEvent;

protected:
    void OnEnable() override { OnEnableEvent.Invoke(); }
    void OnDisable() override { OnDisableEvent.Invoke(); }
};

} // namespace orvane
