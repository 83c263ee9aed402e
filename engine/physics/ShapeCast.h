#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/CollisionShape.h"

namespace engine {

// Sweeps and penetration tests between two collision shapes, on Bullet's narrow phase (GJK with
// EPA for overlapping shapes). Both work on every kind of shape; they serve the character
// movers, whose capsules slide along what they meet.
class ShapeCast {
public:
    ShapeCast() = delete;

    struct Contact {
        float distance = 0.0f;
        // The surface normal of `fixed` (of `b`) at the contact, pointing away from it.
        Vector3 normal;
        Vector3 point;
    };

    // The first contact of `moving` translated along the unit `direction` by up to maxDistance
    // with `fixed`. Shapes that already touch or overlap meet at distance 0 when the move goes
    // into `fixed`, and not at all when it runs along it or away.
    static bool Sweep(const CollisionShape& moving, const Vector3& direction, float maxDistance,
                      const CollisionShape& fixed, Contact& contact);

    // The signed distance from `b` to `a` (negative when they overlap, by the depth to push `a`
    // out along the normal), with the normal and the nearest point of `b`. False when the test
    // found no answer.
    static bool Distance(const CollisionShape& a, const CollisionShape& b, Contact& contact);
};

} // namespace engine
