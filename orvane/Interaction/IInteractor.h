#pragma once

#include "engine/core/SceneObject.h"

namespace orvane {

class IInteractable;

// What enters interactables' triggers and picks the one it interacts with.
class IInteractor {
public:
    virtual ~IInteractor() = default;

    virtual engine::SceneObject* sceneObject() const = 0;
    virtual bool IsDestroyed() const { return false; }
    virtual void RegisterInteractable(IInteractable* interactable) = 0;
    virtual void UnregisterInteractable(IInteractable* interactable) = 0;
    virtual void OnCanInteractChanged(IInteractable* interactable) = 0;

    // A component of type T on the interactor's object.
    template <class T>
    bool TryGetComponent(T*& component) const {
        engine::SceneObject* object = sceneObject();
        component = object ? object->GetComponent<T>() : nullptr;
        return component != nullptr;
    }
};

} // namespace orvane
