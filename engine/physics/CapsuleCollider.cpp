/*
 * Builds the world-space capsule from the local centre, sizes and axis, as a segment between the
 * two cap centres plus a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(CapsuleCollider)

void CapsuleCollider::DeclareFields(FieldSet<CapsuleCollider>& fields) {
    fields.Add("center", &CapsuleCollider::_center)
        .Add("radius", &CapsuleCollider::_radius)
        .Add("height", &CapsuleCollider::_height)
        .Add("direction", &CapsuleCollider::_direction);
}

CollisionShape CapsuleCollider::WorldShape() const {
    const Transform* t = transform();
    const Vector3 scale = t->LossyScale();
    int axis = static_cast<int>(_direction);
    // A direction outside the enum falls back to Y, which keeps the indexing of scale and
    // localAxis in range.
    if (axis < 0 || axis > 2) axis = 1;
    const int other1 = (axis + 1) % 3;
    const int other2 = (axis + 2) % 3;
    const float radius = std::fabs(_radius) * std::max(std::fabs(scale[other1]), std::fabs(scale[other2]));
    const float halfHeight = std::fabs(_height) * std::fabs(scale[axis]) * 0.5f;
    // Radius 0.5 and height 2 at scale 1 leave 0.5 on each side of the centre; at scale (2, 1, 1)
    // the radius is 1 and the segment shrinks to a point, a sphere.
    const float halfSegment = std::max(halfHeight - radius, 0.0f);

    Vector3 localAxis;
    localAxis[axis] = 1.0f;
    const Vector3 center = t->TransformPoint(_center);
    const Vector3 along = t->Rotation() * localAxis * halfSegment;
    return CollisionShape::Capsule(center - along, center + along, radius);
}

} // namespace engine
