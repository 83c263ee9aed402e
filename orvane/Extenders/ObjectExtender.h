#pragma once

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>

namespace orvane {

class ObjectExtender {
public:
    ObjectExtender() = delete;

    // A clone of any engine object under `parent` (keeping its world pose with
    // instantiateInWorldSpace), made while the original's object is inactive so that
    // `initialization` sees the clone before any of its creation hooks run; the clone is then
    // given the original's own active flag. A missing clone is logged at error level and the
    // initialisation still runs with it.
    template <class T>
    static T* Instantiate(T* original, engine::Transform* parent, bool instantiateInWorldSpace,
                          const std::function<void(T*)>& initialization = {}) {
        engine::SceneObject* originalObject = SceneObjectOf(original);
        const bool wasActive = originalObject && originalObject->ActiveSelf();
        if (originalObject) originalObject->SetActive(false);
        T* clone = engine::Object::Instantiate(original, parent, instantiateInWorldSpace);
        if (!engine::IsAlive(AsObject(clone)))
            engine::Debug::LogError("Failed to instantiate Object " + AsObject(original)->ToString());
        if (initialization) initialization(clone);
        if (originalObject) originalObject->SetActive(wasActive);
        if (engine::SceneObject* cloneObject = SceneObjectOf(clone)) cloneObject->SetActive(wasActive);
        return clone;
    }

private:
    template <class T>
    static engine::Object* AsObject(T* object) {
        if constexpr (std::is_base_of_v<engine::Object, T>)
            return object;
        else
            return dynamic_cast<engine::Object*>(object);
    }
    template <class T>
    static engine::SceneObject* SceneObjectOf(T* object) {
        engine::Object* o = AsObject(object);
        if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(o)) return sceneObject;
        if (auto* component = dynamic_cast<engine::Component*>(o)) return component->sceneObject();
        return nullptr;
    }
};

} // namespace orvane
