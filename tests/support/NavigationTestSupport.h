#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <string>

namespace testing_support {

// A solid box of the static world, as level geometry is: a box collider and a mesh renderer
// whose bounds are the box (navigation builds size their box from the renderers).
engine::SceneObject* MakeBlock(const std::string& name, const engine::Vector3& center,
                               const engine::Vector3& size, engine::Transform* parent = nullptr);

// A floor of `width` by `depth` whose top lies at y = 0, centred on (x, z).
inline engine::SceneObject* MakeFloor(float width, float depth, float x = 0.0f, float z = 0.0f,
                                      engine::Transform* parent = nullptr) {
    return MakeBlock("Floor", {x, -0.5f, z}, {width, 1.0f, depth}, parent);
}

} // namespace testing_support
