/*
 * Builds a world-space convex shape from the mesh and the transform on each call, keeping no
 * cached copy to invalidate.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(MeshCollider)

void MeshCollider::DeclareFields(FieldSet<MeshCollider>& fields) {
    fields.Add("sharedMesh", &MeshCollider::_sharedMesh).Add("convex", &MeshCollider::_convex);
}

CollisionShape MeshCollider::WorldShape() const {
    const Transform* t = transform();
    const Mesh* mesh = _sharedMesh.Get();
    // Avoids building a hull from no points.
    if (!mesh || mesh->vertexCount() == 0) return CollisionShape::Sphere(t->Position(), 0.0f);
    const Matrix4x4 toWorld = t->LocalToWorldMatrix();
    std::vector<Vector3> points;
    points.reserve(mesh->vertices().size());
    for (const Vector3& v : mesh->vertices())
        points.push_back(toWorld.MultiplyPoint3x4(v));
    // The triangles index into the points, so the loop above must keep vertex order and drop none.
    const std::vector<int> triangles = mesh->triangles();
    return CollisionShape::Convex(ConvexHull(std::move(points), triangles));
}

} // namespace engine
