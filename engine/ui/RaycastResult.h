#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class BaseRaycaster;

// One hit of a pointer: the object hit, the raycaster that found it, and what orders it among
// the other hits.
struct RaycastResult {
    Ref<SceneObject> sceneObject;
    Ref<BaseRaycaster> module;
    float distance = 0.0f; // from the event camera; 0 on overlay canvases
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    int index = 0; // among the hits of one raycast

    bool IsValid() const { return sceneObject && module; }
    void Clear() { *this = RaycastResult(); }
};

} // namespace engine
