#pragma once

// Copying objects for Instantiate and for template instances inside content.
// Not for use outside engine/core.

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

class Asset;
class SceneObject;

class Cloner {
public:
    // Copies `original` and its subtree outside every scene (nothing runs yet): structure,
    // flags and every declared field, with references into the subtree re-pointed through
    // `context`, which afterwards maps each original to its copy.
    static SceneObject* CloneTree(SceneObject* original, bool asTemplate, CloneContext& context);
    static Asset* CloneAsset(Asset* original);
    static Object* Instantiate(Object* original, const InstantiateParams& params);
    // Puts a detached object's transform last under `parent`, outside every scene.
    static void AttachChild(Transform* parent, Transform* child);
};

} // namespace engine
