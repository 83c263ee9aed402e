#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class NavMeshBuildSourceShape { Mesh, Box, Sphere, Capsule };

// One piece of geometry a navigation mesh is built from. Box, sphere and capsule are centred on
// the origin of `transform`, `size` being the box's size, the sphere's diameter (x) or the
// capsule's diameter (x) and whole height along its local y; a mesh is `sourceMesh`'s triangles
// placed by `transform`. A source collected from the scene names the component it came from.
struct NavMeshBuildSource {
    NavMeshBuildSourceShape shape = NavMeshBuildSourceShape::Box;
    Matrix4x4 transform = Matrix4x4::Identity();
    Vector3 size = Vector3::One();
    Ref<Mesh> sourceMesh;
    int area = 0;
    Ref<Component> component;
};

} // namespace engine
