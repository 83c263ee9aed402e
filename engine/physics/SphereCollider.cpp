/*
 * Builds the collider's world sphere from its local centre and radius and the transform's current
 * scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(SphereCollider)

void SphereCollider::DeclareFields(FieldSet<SphereCollider>& fields) {
    fields.Add("center", &SphereCollider::_center).Add("radius", &SphereCollider::_radius);
}

CollisionShape SphereCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->LossyScale();
    // Absolute values keep mirrored axes positive: scale (1, -3, 2) turns radius 0.5 into 1.5.
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return CollisionShape::Sphere(t->TransformPoint(_center), _radius * largest);
}

} // namespace engine
