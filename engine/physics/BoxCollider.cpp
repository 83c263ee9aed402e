/*
 * Turns the box's local centre and size into a world-space shape from the object's transform, anew
 * at each call.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(BoxCollider)

void BoxCollider::DeclareFields(FieldSet<BoxCollider>& fields) {
    fields.Add("center", &BoxCollider::_center).Add("size", &BoxCollider::_size);
}

CollisionShape BoxCollider::WorldShape() const {
    const Transform* t = transform();
    // Size (1, 2, 1) at scale (2, 1, 1) gives half extents (1, 1, 0.5).
    const Vector3 halfExtents = Vector3::Scale(_size, t->LossyScale()) * 0.5f;
    return CollisionShape::Box(t->TransformPoint(_center), t->Rotation(), halfExtents);
}

} // namespace engine
