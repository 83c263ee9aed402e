#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/CollisionShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class SceneObject;

// Where a character's move met something, as bits.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// An upright capsule that a character moves with: its centre lies `center` above (and beside)
// the object's position, whatever the object's rotation.
struct CharacterCapsule {
    Vector3 center{0.0f, 1.0f, 0.0f};
    float radius = 0.5f;
    float height = 2.0f; // caps included, never less than the diameter
    float skin = 0.01f;  // kept free between the capsule and what it meets
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
};

// The collide-and-slide movement shared by the character controller and the kinematic mover,
// against the colliders that block characters. A move runs in three passes: up (the upward part
// of the motion, plus the step offset when a grounded character moves sideways), sideways
// (sliding along walls and up walkable slopes; slopes steeper than the limit count as walls) and
// down (the downward part, plus what the up pass climbed: a step is stepped onto, a drop within
// the step offset is not). Every sweep keeps the skin free; a pass ends early when the motion
// left would turn back.
class CharacterMotion {
public:
    CharacterMotion() = delete;

    struct Result {
        Vector3 position;
        CollisionFlags flags = CollisionFlags::None;
        // The last ground met by the down pass; up without one.
        Vector3 groundNormal = Vector3::Up();
    };

    static CollisionShape ShapeAt(const CharacterCapsule& capsule, const Vector3& position);
    static PhysicsWorld::ShapeFilter FilterFor(const SceneObject* self);

    // Pushes the capsule out of what it overlaps (a few rounds, each out of every overlap).
    static Vector3 Depenetrate(const CharacterCapsule& capsule, Vector3 position, const SceneObject* self);
    static Result Move(const CharacterCapsule& capsule, const Vector3& position, const Vector3& motion,
                       bool grounded, const SceneObject* self);
    // The walkable ground within `distance` below the capsule (beyond its skin).
    static bool ProbeGround(const CharacterCapsule& capsule, const Vector3& position, float distance,
                            const SceneObject* self, RaycastHit& hit);
    // Lowers the capsule by up to `distance`, sliding off steep surfaces, onto walkable ground;
    // false, leaving `position` as it is, when there is none within reach.
    static bool SnapToGround(const CharacterCapsule& capsule, Vector3& position, float distance,
                             const SceneObject* self, Vector3& groundNormal);
    static bool IsWalkable(const CharacterCapsule& capsule, const Vector3& normal);
};

} // namespace engine
