#pragma once

#include "engine/core/SceneObject.h"

namespace orvane {

class SceneObjectExtender {
public:
    SceneObjectExtender() = delete;

    // The object's component of type T, or a new one added to it.
    template <class T>
    static T* GetOrAddComponent(engine::SceneObject* sceneObject) {
        if (T* found = sceneObject->GetComponent<T>()) return found;
        return sceneObject->AddComponent<T>();
    }
};

} // namespace orvane
