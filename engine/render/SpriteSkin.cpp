/*
 * Stores the bones that deform a sprite and converts between the held references and plain
 * pointers.
 */
#include "engine/render/SpriteSkin.h"

#include "engine/core/Codec.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(SpriteSkin)

void SpriteSkin::DeclareFields(FieldSet<SpriteSkin>& fields) {
    fields.Add("rootBone", &SpriteSkin::_rootBone).Add("boneTransforms", &SpriteSkin::_boneTransforms);
}

std::vector<Transform*> SpriteSkin::BoneTransforms() const {
    std::vector<Transform*> bones;
    bones.reserve(_boneTransforms.size());
    for (const auto& bone : _boneTransforms)
        bones.push_back(bone.Get());
    return bones;
}

void SpriteSkin::SetBoneTransforms(const std::vector<Transform*>& bones) {
    _boneTransforms.assign(bones.begin(), bones.end());
}

} // namespace engine
