#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace engine {

// The volume of a mesh, placed by the object's transform. Only convex volumes are modelled:
// the mesh is taken as the closed convex solid its triangles bound, whether or not `convex` is
// set (the flag is kept for the objects that set it). Without a mesh it is a point at the
// object's position.
class MeshCollider : public Collider {
    ENGINE_OBJECT(MeshCollider, Collider)
public:
    MeshCollider() = default;
    static void DeclareFields(FieldSet<MeshCollider>& fields);

    Mesh* SharedMesh() const { return _sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { _sharedMesh = mesh; }
    bool Convex() const { return _convex; }
    void SetConvex(bool convex) { _convex = convex; }

    CollisionShape WorldShape() const override;

private:
    Ref<Mesh> _sharedMesh;
    bool _convex = false;
};

} // namespace engine
