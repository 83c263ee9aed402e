/*
 * Takes local bounds from the filter's shared mesh, as mesh() would make a copy; without a filter
 * or mesh they are default bounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

ENGINE_REGISTER_TYPE(MeshRenderer)

Bounds MeshRenderer::LocalBounds() const {
    const MeshFilter* filter = sceneObject()->GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    return mesh ? mesh->bounds() : Bounds();
}

} // namespace engine
