#pragma once

// The core's sources reach each other's inner state through this one friend. Not for use
// outside engine/core.

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <string>
#include <vector>

namespace engine {

struct CoreAccess {
    static std::vector<SceneObject*>& Roots(Scene& scene) { return scene.Roots(); }
    static void SetLoaded(Scene& scene, bool loaded) { scene._loaded = loaded; }

    // Moves a whole subtree to a scene (or out of every scene, with none).
    static void SetSceneOfSubtree(SceneObject* root, Scene* scene) {
        root->_scene = scene;
        Transform* t = root->transform();
        for (std::size_t i = 0; i < t->ChildCount(); ++i)
            SetSceneOfSubtree(t->GetChild(i)->sceneObject(), scene);
    }

    static SceneObject* CreateDetached(std::string name, const TypeInfo& transformType, bool isTemplate) {
        return SceneObject::CreateDetached(std::move(name), transformType, isTemplate);
    }

    static bool IsDestroying(const SceneObject* object) { return object->_destroying; }
};

} // namespace engine
