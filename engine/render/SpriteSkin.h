#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace engine {

template <class T>
class FieldSet;

// Deforms the sprite of the sprite renderer on its object by a set of bone transforms.
class SpriteSkin final : public Component {
    ENGINE_OBJECT(SpriteSkin, Component)
public:
    SpriteSkin() = default;
    static void DeclareFields(FieldSet<SpriteSkin>& fields);

    Transform* RootBone() const { return _rootBone.Get(); }
    void SetRootBone(Transform* bone) { _rootBone = bone; }
    // The bones, in the sprite's bone order; destroyed ones read as none.
    std::vector<Transform*> BoneTransforms() const;
    void SetBoneTransforms(const std::vector<Transform*>& bones);

private:
    Ref<Transform> _rootBone;
    std::vector<Ref<Transform>> _boneTransforms;
};

} // namespace engine
