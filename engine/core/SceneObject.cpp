/*
 * Builds scene objects, manages their component lists and finds them by name. A new object goes to
 * the store of the current engine state, gets its transform through AttachComponent, and is then
 * linked to a parent or to the active scene's roots. Only after that does Lifecycle::RefreshActive
 * run, so it sees the final parent and scene. The transform stays in slot 0 of the component list
 * and _transform mirrors it, so code that changes one must change the other.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_TYPE(SceneObject)

SceneObject::SceneObject() {
    SetName("New Object");
}

SceneObject::~SceneObject() = default;

// The template flag is set before the transform is attached, so OnAttached and
// Lifecycle::ComponentAttached already see it. No scene or parent is set here, and the active
// state is not refreshed.
SceneObject* SceneObject::CreateDetached(std::string name, const TypeInfo& transformType, bool isTemplate) {
    auto owned = std::make_unique<SceneObject>();
    SceneObject* object = static_cast<SceneObject*>(CurrentState().store.Adopt(std::move(owned)));
    object->SetName(std::move(name));
    object->_isTemplate = isTemplate;
    std::unique_ptr<Object> created = transformType.Create();
    auto* transform = dynamic_cast<Transform*>(created.get());
    if (!transform) throw ArgumentException(transformType.Name() + " is not a transform type");
    // Ownership is released only after the cast has succeeded; until then `created` still frees an
    // instance of the wrong type when the exception leaves.
    created.release();
    object->AttachComponent(std::unique_ptr<Component>(transform), 0);
    return object;
}

// A parent that is being destroyed or belongs to a template is ignored, and the object becomes a
// root of the active scene instead. Without an active scene it stays outside every scene.
SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    SceneObject* object = CreateDetached(std::move(name), Transform::StaticType(), false);
    if (parent && !parent->sceneObject()->_destroying && !parent->sceneObject()->IsTemplate()) {
        object->_scene = parent->sceneObject()->_scene;
        // InsertChild edits only the parent's list, so the child's own link is set separately on
        // the next line.
        parent->InsertChild(object->_transform, parent->ChildCount());
        object->_transform->_parent = parent;
    } else {
        Scene* scene = SceneManager::GetActiveScene();
        object->_scene = scene;
        if (scene) scene->Roots().push_back(object);
    }
    Lifecycle::RefreshActive(object);
    return object;
}

// For "Arm/Hand", `first` is "Arm" and `rest` is "Hand": only parentless objects named "Arm" are
// tried, and the remainder is resolved by Transform::Find. A path that ends at an inactive object
// does not count, and the search goes on with the next root.
SceneObject* SceneObject::Find(std::string_view name) {
    std::string_view first = name;
    std::string_view rest;
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        first = name.substr(0, slash);
        rest = name.substr(slash + 1);
    }
    SceneObject* found = nullptr;
    Object::ForEachLoadedObject(false, [&](Object* o) {
        auto* object = dynamic_cast<SceneObject*>(o);
        if (!object) return true;
        if (!rest.empty()) {
            if (object->transform()->Parent() || object->Name() != first) return true;
            Transform* t = object->transform()->Find(rest);
            if (t && t->sceneObject()->ActiveInHierarchy()) found = t->sceneObject();
        } else if (object->Name() == name) {
            found = object;
        }
        return found == nullptr;
    });
    return found;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active || IsDestroyed()) return;
    _activeSelf = active;
    // Templates only store the flag; ActiveForSearch works out their state from the chain of flags
    // when asked.
    if (!_isTemplate) Lifecycle::RefreshActive(this);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw ArgumentOutOfRangeException("layer", "A layer must be in [0, 31].");
    _layer = layer;
}

bool SceneObject::ActiveForSearch() const {
    if (!_isTemplate) return _activeInHierarchy;
    for (const SceneObject* o = this; o; o = o->ParentObject())
        if (!o->_activeSelf) return false;
    return true;
}

// Ordinary components are appended, but a transform type takes over slot 0 through
// ReplaceTransform. Asking for the exact type already present returns the existing transform, and
// only a plain Transform can be replaced: any other one logs an error and gives null. In both
// early returns the unused new instance is freed by `created`.
Component* SceneObject::AddComponent(const TypeInfo& type) {
    if (IsDestroyed()) throw MissingReferenceException("The scene object " + Name() + " has been destroyed.");
    if (!type.IsA(Component::StaticType()) || type.IsAbstract())
        throw ArgumentException("Cannot add " + type.Name() + ": not a concrete component type");
    std::unique_ptr<Object> created = type.Create();
    if (type.IsA(Transform::StaticType())) {
        if (&_transform->GetTypeInfo() == &type) return _transform;
        if (&_transform->GetTypeInfo() != &Transform::StaticType() || !type.IsA(Transform::StaticType())) {
            Debug::LogError("Cannot add " + type.Name() + ": the object already has a " +
                                _transform->GetTypeInfo().Name(),
                            this);
            return nullptr;
        }
        ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(created.release())));
        return _transform;
    }
    auto* component = static_cast<Component*>(created.release());
    return AttachComponent(std::unique_ptr<Component>(component), _components.size());
}

// The index is clamped to the list size, so a large one appends. The owner is set before
// OnAttached, which may therefore use it, and _transform follows only an insertion at index 0.
Component* SceneObject::AttachComponent(std::unique_ptr<Component> component, std::size_t index) {
    Component* c = component.get();
    c->_sceneObject = this;
    _components.insert(_components.begin() + std::ptrdiff_t(std::min(index, _components.size())),
                       std::move(component));
    if (index == 0)
        if (auto* transform = dynamic_cast<Transform*>(c)) _transform = transform;
    c->OnAttached();
    Lifecycle::ComponentAttached(c);
    return c;
}

// Hands ownership to the caller, or returns null when the component is not in this object. No hook
// runs and the component's owner pointer is left as it was.
std::unique_ptr<Component> SceneObject::DetachComponent(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == _components.end()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    _components.erase(it);
    return owned;
}

// Moves pose, parent and children to the new transform, then retires the old one. The links are
// rewired in both directions, because children and parent hold plain pointers to the old
// transform.
void SceneObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = _transform;
    Transform* next = replacement.get();
    next->_sceneObject = this;
    next->CopyPoseFrom(*old);
    next->_parent = old->_parent;
    next->_children = std::move(old->_children);
    old->_children.clear();
    for (Transform* child : next->_children)
        child->_parent = next;
    Transform::PoseChanged();
    if (next->_parent)
        std::replace(next->_parent->_children.begin(), next->_parent->_children.end(), old, next);
    old->_parent = nullptr;
    std::unique_ptr<Component> oldOwned = std::move(_components[0]);
    _components[0] = std::move(replacement);
    _transform = next;
    oldOwned->MarkDestroyed();
    // The old transform is marked destroyed but kept in the graveyard instead of being freed here,
    // so pointers still held to it do not dangle at once.
    CurrentState().store.graveyard.push_back(std::move(oldOwned));
    next->OnAttached();
}

int SceneObject::GetComponentIndex(const Component* component) const {
    for (std::size_t i = 0; i < _components.size(); ++i)
        if (_components[i].get() == component) return int(i);
    return -1;
}

SceneObject* SceneObject::ParentObject() const {
    Transform* parent = _transform->Parent();
    return parent ? parent->sceneObject() : nullptr;
}

} // namespace engine
