#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"

namespace orvane {

// Turns its object's trigger contacts into the events Enter and Exit, with the other collider,
// while the component is enabled. Enabling it makes the object's first collider a trigger.
class EventTriggerListener : public engine::Behaviour, public engine::ITriggerHandler {
    ENGINE_OBJECT(EventTriggerListener, engine::Behaviour)
public:
    using EventHandler = engine::Event<engine::Collider*>;

    EventTriggerListener() = default;

    EventHandler Enter;
    EventHandler Exit;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Collider> _collider;
};

} // namespace orvane
