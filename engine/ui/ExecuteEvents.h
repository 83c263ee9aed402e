#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"

#include <exception>
#include <vector>

namespace engine {

// Delivers interface events to the components that implement a handler interface.
//
// A component receives an event when it implements the interface and, for behaviours, is
// active and enabled. A handler that throws is logged with the component as context; the
// others still run.
class ExecuteEvents {
public:
    // Whether the object has a component that would receive a `Handler` event.
    template <class Handler>
    static bool CanHandle(const SceneObject* target) {
        if (!IsAlive(target)) return false;
        for (std::size_t i = 0; i < target->ComponentCount(); ++i)
            if (Receives<Handler>(target->GetComponentAt(i))) return true;
        return false;
    }

    // Calls `call(handler)` on every receiving component of `target`; false when there was none.
    template <class Handler, class F>
    static bool Execute(SceneObject* target, F&& call) {
        if (!IsAlive(target)) return false;
        std::vector<Component*> receivers;
        for (std::size_t i = 0; i < target->ComponentCount(); ++i)
            if (Receives<Handler>(target->GetComponentAt(i))) receivers.push_back(target->GetComponentAt(i));
        for (Component* c : receivers) {
            // An earlier handler may have destroyed or disabled it.
            if (!Receives<Handler>(c)) continue;
            try {
                call(*dynamic_cast<Handler*>(c));
            } catch (const std::exception& e) {
                Debug::LogException(e, c);
            }
        }
        return !receivers.empty();
    }

    // The object itself or its nearest ancestor that can handle a `Handler` event; none.
    template <class Handler>
    static SceneObject* GetEventHandler(SceneObject* root) {
        for (SceneObject* o = IsAlive(root) ? root : nullptr; o; o = o->ParentObject())
            if (CanHandle<Handler>(o)) return o;
        return nullptr;
    }

    // Executes on the nearest object, from `root` up, that handles the event; returns it.
    template <class Handler, class F>
    static SceneObject* ExecuteHierarchy(SceneObject* root, F&& call) {
        SceneObject* target = GetEventHandler<Handler>(root);
        if (target) Execute<Handler>(target, call);
        return target;
    }

private:
    template <class Handler>
    static bool Receives(Component* c) {
        if (!c || c->IsDestroyed() || !dynamic_cast<Handler*>(c)) return false;
        if (auto* b = dynamic_cast<Behaviour*>(c)) return b->IsActiveAndEnabled();
        return true;
    }
};

} // namespace engine
