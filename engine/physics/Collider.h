#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionShape.h"

#include <cstdint>

namespace engine {

class Rigidbody;
struct RaycastHit;

// A volume of a scene object for trigger contacts and ray queries, placed and sized by the
// object's transform. It takes part while it is active and enabled. Two colliders touch for
// triggers when their volumes touch, at least one of them is a trigger and at least one belongs
// to a rigid body, and not both to the same one; two colliders of the static world never do.
// Colliders that are not triggers only block rays (nothing is simulated).
class Collider : public Behaviour {
    ENGINE_OBJECT(Collider, Behaviour)
public:
    static void DeclareFields(FieldSet<Collider>& fields);

    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    // The nearest rigid body on the collider's object or above it; none for the static world.
    Rigidbody* AttachedRigidbody() const;

    // The world-aligned box around the collider's volume.
    engine::Bounds WorldBounds() const { return WorldShape().AxisAlignedBounds(); }

    // The point itself when it lies inside the collider, else the nearest point of its surface.
    Vector3 ClosestPoint(const Vector3& position) const { return WorldShape().ClosestPoint(position); }
    // The nearest point of the world bounds (the point itself inside them).
    Vector3 ClosestPointOnBounds(const Vector3& position) const {
        return WorldBounds().ClosestPoint(position);
    }

    // This collider alone, whatever its state and layer; a ray starting inside it misses it.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The collider's volume now, in world space.
    virtual CollisionShape WorldShape() const = 0;

    // What moves this collider for trigger contacts: its rigid body, or none for the static world.
    virtual const Object* MovingBody() const;
    // Whether character movers and controllers are stopped by it.
    virtual bool BlocksCharacters() const { return !_isTrigger; }

protected:
    Collider() = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool _isTrigger = false;
    // Changes each time the collider leaves the simulation, so contacts made before are
    // recognised as gone even when it comes back within one step.
    std::uint32_t _simulationEpoch = 0;
};

} // namespace engine
