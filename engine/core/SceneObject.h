#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// A node of a scene: a name, a layer, a tag, an active flag and components, the first of
// which is always its transform. Objects form a tree through their transforms.
class SceneObject final : public Object {
    ENGINE_OBJECT(SceneObject, Object)
public:
    SceneObject();
    ~SceneObject() override;

    // A new active object at the root of the active scene, or under `parent`.
    static SceneObject* Create(std::string name = "New Object", Transform* parent = nullptr);

    // The first active object with this name in the loaded scenes; a name with "/" is a path
    // from a root object down.
    static SceneObject* Find(std::string_view name);

    Transform* transform() const { return _transform; }
    Scene* GetScene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return _layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return _tag == tag; }
    // Marked in the editor as never moving.
    bool IsStatic() const { return _isStatic; }
    void SetStatic(bool isStatic) { _isStatic = isStatic; }

    // Part of a loaded object template: never in a scene, never running hooks.
    bool IsTemplate() const { return _isTemplate; }

    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "only components can be added");
        static_assert(std::is_same_v<typename T::Self, T>, "the component class must declare ENGINE_OBJECT");
        return static_cast<T*>(AddComponent(T::StaticType()));
    }
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = ObjectCast<T>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        ForEachComponent<T>([&](T* t) {
            out.push_back(t);
            return true;
        });
    }
    // The live components of type T in order, without building a list; `visit` returns false
    // to stop, and then so does this.
    template <class T, class F>
    bool ForEachComponent(F&& visit) const {
        for (const auto& c : _components)
            if (auto* t = ObjectCast<T>(c.get()); t && !c->IsDestroyed() && !visit(t)) return false;
        return true;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }

    // This object first, then its descendants depth first; inactive objects are searched
    // only with `includeInactive` (an inactive object hides its whole subtree).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject* o) {
            found = o->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const SceneObject* o) {
            o->GetComponents(out);
            return true;
        });
        return out;
    }
    // This object first, then its ancestors nearest first; inactive objects are skipped
    // unless `includeInactive`.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->ParentObject())
            if (includeInactive || o->ActiveForSearch())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const SceneObject* o = this; o; o = o->ParentObject())
            if (includeInactive || o->ActiveForSearch()) o->GetComponents(out);
        return out;
    }

    std::size_t ComponentCount() const { return _components.size(); }
    Component* GetComponentAt(std::size_t index) const { return _components.at(index).get(); }
    int GetComponentIndex(const Component* component) const;

    SceneObject* ParentObject() const;

    // Visits this object and its descendants depth first; `visit` returns false to stop.
    // Without `includeInactive`, an object that is not active in the hierarchy is skipped with
    // its subtree.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const;

private:
    // Active in the hierarchy; inside a template, where nothing is in a scene, the chain of own
    // active flags stands in for it.
    bool ActiveForSearch() const;

    friend class Lifecycle;
    friend class Transform;
    friend class Cloner;
    friend class ContentLoader;
    friend class SceneManager;
    friend struct CoreAccess;
    friend class Scene;
    friend class Resources;

    // A new object outside every scene, with a transform of the given type; the caller places it.
    static SceneObject* CreateDetached(std::string name, const TypeInfo& transformType, bool isTemplate);

    Component* AttachComponent(std::unique_ptr<Component> component, std::size_t index);
    std::unique_ptr<Component> DetachComponent(Component* component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    int _layer = 0;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isTemplate = false;
    bool _isStatic = false;
    bool _destroying = false;
};

template <class F>
bool SceneObject::VisitSubtree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !ActiveForSearch()) return true;
    if (!visit(this)) return false;
    for (std::size_t i = 0; i < _transform->ChildCount(); ++i)
        if (!_transform->GetChild(i)->sceneObject()->VisitSubtree(includeInactive, visit)) return false;
    return true;
}

template <class T>
T* Component::GetComponent() const {
    return _sceneObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return _sceneObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _sceneObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _sceneObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _sceneObject->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
