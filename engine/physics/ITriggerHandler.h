#pragma once

namespace engine {

class Collider;

// Implemented by components that react to trigger contacts. The physics step calls these on
// every component of both objects of a contact that implements the interface, while that
// object is active; enabled and disabled components alike (a component that should ignore
// contacts while disabled tests its own flag).
//   OnTriggerEnter  in the first fixed step in which the two colliders touch;
//   OnTriggerStay   in every later fixed step while they still touch;
//   OnTriggerExit   in the first fixed step in which they no longer touch.
// A collider that is disabled, deactivated or destroyed leaves its contacts without exit
// calls; when it is active and enabled again, a contact that still holds is entered anew.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnTriggerStay(Collider* other) { (void)other; }
    virtual void OnTriggerExit(Collider* other) { (void)other; }
};

} // namespace engine
