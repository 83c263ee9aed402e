#pragma once

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

#include <string>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

// A piece of a scene object. Components are made by their scene object (AddComponent),
// never on their own, and live and die with it.
class Component : public Object {
    ENGINE_OBJECT(Component, Object)
public:
    SceneObject* sceneObject() const { return _sceneObject; }
    Transform* transform() const;

    // A component's name is its scene object's name.
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool CompareTag(const std::string& tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

    // Runs once the component is attached to its scene object, before any lifecycle hook;
    // engine components use it to set themselves up.
    virtual void OnAttached() {}

private:
    friend class SceneObject;
    friend class Lifecycle;
    SceneObject* _sceneObject = nullptr;
};

} // namespace engine
