#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"

namespace orvane {

// Like EventTriggerListener, for handlers bound to its object: raises OnEnterEvent and
// OnExitEvent with the other collider while the component is enabled. Content event lists pass
// plain values only, so these are bound by code.
class BoundEventTriggerListener : public engine::Behaviour, public engine::ITriggerHandler {
    ENGINE_OBJECT(BoundEventTriggerListener, engine::Behaviour)
public:
    BoundEventTriggerListener() = default;

    engine::Event<engine::Collider*> OnEnterEvent;
    engine::Event<engine::Collider*> OnExitEvent;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Collider> _collider;
};

} // namespace orvane
