#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Transform;

// Where a ray met a collider. Kept across frames, it reads its collider as none once that
// collider is destroyed.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    // Of the hit triangle, for tests against triangles; zero for the primitive colliders.
    Vector3 barycentricCoordinate;
    float distance = 0.0f;

    Collider* collider() const { return _collider.Get(); }
    // The collider's transform, or none.
    Transform* transform() const;
    void SetCollider(Collider* collider);

private:
    Ref<Collider> _collider;
};

} // namespace engine
