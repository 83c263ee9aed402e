#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "orvane/Extenders/TransformExtender.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Look-ups by object name and inactive clones. T may be a component type or an interface that
// components implement.
class ComponentExtender {
public:
    ComponentExtender() = delete;

    static std::string GetFullPath(const engine::Component* component) {
        return TransformExtender::GetFullPath(component->transform());
    }
    static std::string GetFullPathIndexes(const engine::Component* component) {
        return TransformExtender::GetFullPathIndexes(component->transform());
    }

    // The component's own object first, then its ancestors, nearest first.
    template <class T>
    static T* GetComponentInParent(const engine::Component* component, bool includeInactive = false) {
        return component->GetComponentInParent<T>(includeInactive);
    }

    // The first component of the object and its descendants (depth first, the object first)
    // whose object is named exactly `name`.
    template <class T>
    static T* GetComponentInChildrenByName(const engine::Component* component, std::string_view name,
                                           bool includeInactive = false) {
        for (T* found : component->GetComponentsInChildren<T>(includeInactive))
            if (ObjectName(found) == name) return found;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> GetComponentsInChildrenByName(const engine::Component* component,
                                                         std::string_view name,
                                                         bool includeInactive = false) {
        return Filter<T>(component, includeInactive, [&](const std::string& n) { return n == name; });
    }
    // Object names are compared character by character (ordinal), without culture rules.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenByNameStartsWith(const engine::Component* component,
                                                                   std::string_view name,
                                                                   bool includeInactive = false) {
        return Filter<T>(component, includeInactive,
                         [&](const std::string& n) { return n.starts_with(name); });
    }

    // For each direct child in sibling order, its component of type T when it has one; appended
    // to `results`, which is not cleared.
    template <class T>
    static void GetComponentsInFirstChildrenOnly(const engine::Component* component,
                                                 std::vector<T*>& results) {
        const engine::Transform* t = component->transform();
        for (std::size_t i = 0; i < t->ChildCount(); ++i)
            if (T* found = t->GetChild(i)->sceneObject()->template GetComponent<T>())
                results.push_back(found);
    }

    // A clone of the component's object that starts inactive and stays so until the caller
    // activates it; the original keeps its own active flag.
    template <class TComponent>
    static TComponent* InstantiateInactive(TComponent* original) {
        return InstantiateInactiveWith(original, [&] { return engine::Object::Instantiate(original); });
    }
    template <class TComponent>
    static TComponent* InstantiateInactive(TComponent* original, const engine::Vector3& position,
                                           const engine::Quaternion& rotation) {
        return InstantiateInactiveWith(
            original, [&] { return engine::Object::Instantiate(original, position, rotation); });
    }

private:
    template <class T>
    static const std::string& ObjectName(const T* found) {
        return dynamic_cast<const engine::Component*>(found)->sceneObject()->Name();
    }

    template <class T, class Match>
    static std::vector<T*> Filter(const engine::Component* component, bool includeInactive, Match match) {
        const std::vector<T*> all = component->GetComponentsInChildren<T>(includeInactive);
        std::vector<T*> results;
        results.reserve(all.size());
        for (T* found : all)
            if (match(ObjectName(found))) results.push_back(found);
        return results;
    }

    template <class TComponent, class Clone>
    static TComponent* InstantiateInactiveWith(TComponent* original, Clone clone) {
        engine::SceneObject* object = original->sceneObject();
        if (!object->ActiveSelf()) return clone();
        object->SetActive(false);
        TComponent* copy = clone();
        object->SetActive(true);
        return copy;
    }
};

} // namespace orvane
