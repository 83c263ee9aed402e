#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center` (in the object's local space); the radius grows with the largest
// axis of the object's scale.
class SphereCollider : public Collider {
    ENGINE_OBJECT(SphereCollider, Collider)
public:
    SphereCollider() = default;
    static void DeclareFields(FieldSet<SphereCollider>& fields);

    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    CollisionShape WorldShape() const override;

private:
    Vector3 _center = Vector3::Zero();
    float _radius = 0.5f;
};

} // namespace engine
