#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"

#include <utility>
#include <vector>

namespace orvane {

// Base of a logical trigger made of several trigger colliders (by default every active
// collider of its object and its children). An entering collider that a derived component
// admits (CanEnter) is inside while it touches at least one of them: OnEnter when it first
// touches one, OnExit when it has left them all. Its exit is also reported when its object is
// deactivated or destroyed while inside (for each of that object's admitted colliders, last
// admitted first) and, for every collider inside, when the composite is disabled; OnEnter and
// OnExit therefore alternate for each collider. A collider refused by CanEnter is asked again
// at its next contact.
class SafeCompositeTrigger : public engine::Behaviour {
    ENGINE_OBJECT(SafeCompositeTrigger, engine::Behaviour)
public:
    static void DeclareFields(engine::FieldSet<SafeCompositeTrigger>& fields);

    // The colliders of the composite.
    const std::vector<engine::Ref<engine::Collider>>& Triggers() const { return _triggers; }
    // How many of the composite's colliders the collider touches; 0 when it is not inside.
    int EnteredCount(const engine::Collider* other) const;

    // Added by the composite to each object that holds one of its colliders; reports that
    // object's contacts.
    class TriggerListener : public engine::Behaviour, public engine::ITriggerHandler {
        ENGINE_OBJECT(TriggerListener, engine::Behaviour)
    public:
        TriggerListener() = default;
        engine::Ref<SafeCompositeTrigger> MainScript;

        void OnTriggerEnter(engine::Collider* other) override;
        void OnTriggerExit(engine::Collider* other) override;
    };

    // Added to the object of each admitted collider; reports that collider's exit from every
    // composite it is inside when the object is deactivated or destroyed.
    class OnDisableListener : public engine::Behaviour {
        ENGINE_OBJECT(OnDisableListener, engine::Behaviour)
    public:
        OnDisableListener() = default;

        void Register(SafeCompositeTrigger* composite, engine::Collider* collider);
        // Removes the first registration of that pair.
        void Unregister(SafeCompositeTrigger* composite, engine::Collider* collider);
        std::size_t RegistrationCount() const { return _registrations.size(); }

    protected:
        void OnDisable() override;
        void OnDestroy() override;

    private:
        std::vector<std::pair<engine::Ref<SafeCompositeTrigger>, engine::Ref<engine::Collider>>>
            _registrations;
    };

protected:
    SafeCompositeTrigger() = default;

    // True: Initialize runs when the composite is created; a derived component that answers
    // false calls Initialize itself.
    virtual bool AutoInitOnAwake() const { return true; }
    virtual bool CanEnter(engine::Collider* other) = 0;
    virtual void OnEnter(engine::Collider* other) = 0;
    virtual void OnExit(engine::Collider* other) = 0;

    // Derived components that override these call them.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Gathers the colliders when none are set, makes them triggers and puts a listener on
    // each of their objects.
    void Initialize();

private:
    void ReportEnter(engine::Collider* other);
    void ReportExit(engine::Collider* other);
    void ForceExit(engine::Collider* other);
    std::vector<std::pair<engine::Ref<engine::Collider>, int>>::iterator
    FindEntered(const engine::Collider* other);

    std::vector<engine::Ref<engine::Collider>> _triggers;
    // Admitted colliders, in the order they entered, with how many of the composite's colliders
    // each touches.
    std::vector<std::pair<engine::Ref<engine::Collider>, int>> _enteredTriggers;
};

} // namespace orvane
