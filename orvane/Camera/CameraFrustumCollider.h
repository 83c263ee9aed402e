#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/routines/Routine.h"

namespace orvane {

// Shapes the mesh collider on its object into the volume the camera rig's main camera sees
// (widened sideways by `_margin`), as a convex trigger, so the world can ask what is on screen.
class CameraFrustumCollider : public engine::Behaviour {
    ENGINE_OBJECT(CameraFrustumCollider, engine::Behaviour)
public:
    CameraFrustumCollider() = default;
    static void DeclareFields(engine::FieldSet<CameraFrustumCollider>& fields);

    // True inside the frustum volume and on its surface.
    bool Contains(const engine::Vector3& position) const;
    // Rebuilds the volume from the main camera as it is now (only while the game plays).
    void RefreshMesh();

    engine::MeshCollider* Collider() const { return _meshCollider.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine RefreshNextFrame();

    float _margin = 0.f;
    engine::Ref<engine::MeshCollider> _meshCollider;
    // The mesh this component built last; replaced meshes are destroyed.
    engine::Ref<engine::Mesh> _mesh;
};

} // namespace orvane
