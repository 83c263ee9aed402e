/*
 * Moves an upright capsule by shape casts against the physics world. Slider does one pass at a
 * time, casting, advancing and turning the motion left along what it hit; Move chains up, sideways
 * and down passes through one shared Result, and SnapToGround uses the down pass alone.
 * Depenetrate and ProbeGround query the world directly, with the same capsule shape and filter as
 * the sweeps.
 */
#include "engine/physics/CharacterMotion.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeCast.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Bounds the casts of one pass; motion still left after the last one is dropped.
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationRounds = 3;
constexpr float kNoMotion = 1e-6f;

enum class Pass { Up, Side, Down };

// Works on the caller's Result in place, so each pass starts where the one before ended. It holds
// references to the capsule and the result, which must outlive it.
struct Slider {
    const CharacterCapsule& capsule;
    PhysicsWorld::ShapeFilter filter;
    const PhysicsWorld& world;
    CharacterMotion::Result& result;

    // Moves by `motion`, returning how far it got along it.
    float Slide(const Vector3& motion, Pass pass) {
        const Vector3 wanted = motion;
        Vector3 remaining = motion;
        float travelled = 0.0f;
        RaycastHit hit;
        for (int i = 0; i < kSlideIterations; ++i) {
            const float length = remaining.Magnitude();
            if (length <= kNoMotion) break;
            const Vector3 direction = remaining / length;
            // Casting a skin width further finds obstacles just past the end of the motion, so the
            // capsule stops short of them too.
            if (!world.ShapeCast(CharacterMotion::ShapeAt(capsule, result.position), direction,
                                 length + capsule.skin, hit, filter)) {
                result.position += remaining;
                travelled += length;
                break;
            }
            // With length 1, skin 0.08 and a hit at 0.5, the capsule advances 0.42 and 0.58
            // remains. A hit nearer than the skin gives 0 rather than a step backwards.
            const float travel = std::clamp(hit.distance - capsule.skin, 0.0f, length);
            result.position += direction * travel;
            travelled += travel;
            remaining -= direction * travel;
            Vector3 normal = hit.normal;
            const bool walkable = CharacterMotion::IsWalkable(capsule, normal);
            switch (pass) {
            case Pass::Up:
                result.flags = result.flags | CollisionFlags::Above;
                return travelled;
            case Pass::Down:
                result.flags = result.flags | CollisionFlags::Below;
                result.groundNormal = normal;
                // Walkable ground ends the descent; on steeper ground the loop goes on and slides
                // down along it.
                if (walkable) return travelled;
                break;
            case Pass::Side:
                result.flags = result.flags | CollisionFlags::Sides;
                if (!walkable) {
                    // Too steep to climb: a wall.
                    normal.y = 0.0f;
                    // A normal that is almost vertical, such as a flat ceiling's, has no
                    // horizontal direction to slide along, and normalizing it would be
                    // meaningless.
                    if (normal.SqrMagnitude() <= kNoMotion) return travelled;
                    normal = normal.Normalized();
                }
                break;
            }
            // Removes the part of the motion that points into the surface. A walkable slope keeps
            // its tilted normal, so sideways motion turns uphill; a flattened wall normal adds no
            // height.
            remaining -= normal * Vector3::Dot(remaining, normal);
            // Stops in corners, where the second surface would otherwise send the capsule back.
            if (Vector3::Dot(remaining, wanted) <= 0.0f) break;
        }
        return travelled;
    }
};

} // namespace

CollisionShape CharacterMotion::ShapeAt(const CharacterCapsule& capsule, const Vector3& position) {
    const Vector3 center = position + capsule.center;
    // Height 2 and radius 0.5 put the cap centres 0.5 above and below the centre; a height under
    // the diameter gives a sphere.
    const float half = std::max(capsule.height * 0.5f - capsule.radius, 0.0f);
    return CollisionShape::Capsule(center - Vector3::Up() * half, center + Vector3::Up() * half,
                                   capsule.radius);
}

PhysicsWorld::ShapeFilter CharacterMotion::FilterFor(const SceneObject* self) {
    PhysicsWorld::ShapeFilter filter;
    filter.self = self;
    filter.characterMove = true;
    return filter;
}

bool CharacterMotion::IsWalkable(const CharacterCapsule& capsule, const Vector3& normal) {
    // A limit of 45 degrees asks for a normal.y of about 0.7071; the small tolerance keeps slopes
    // exactly at the limit walkable despite rounding.
    return normal.y >= std::cos(capsule.slopeLimit * Mathf::Deg2Rad) - 1e-4f;
}

Vector3 CharacterMotion::Depenetrate(const CharacterCapsule& capsule, Vector3 position,
                                     const SceneObject* self) {
    const PhysicsWorld& world = PhysicsWorld::Current();
    const PhysicsWorld::ShapeFilter filter = FilterFor(self);
    std::vector<Collider*> overlaps;
    ShapeCast::Contact contact;
    for (int round = 0; round < kDepenetrationRounds; ++round) {
        world.Overlap(ShapeAt(capsule, position), filter, overlaps);
        bool moved = false;
        for (Collider* collider : overlaps) {
            // The shape is made again for each collider, because an earlier push in this round may
            // already have cleared this overlap.
            if (!ShapeCast::Distance(ShapeAt(capsule, position), collider->WorldShape(), contact)) continue;
            if (contact.distance >= 0.0f) continue;
            // The distance is negative by the depth, so a depth of 0.05 with skin 0.08 pushes 0.13
            // along the normal: out, and a skin width clear.
            position += contact.normal * (capsule.skin - contact.distance);
            moved = true;
        }
        if (!moved) break;
    }
    return position;
}

CharacterMotion::Result CharacterMotion::Move(const CharacterCapsule& capsule, const Vector3& position,
                                              const Vector3& motion, bool grounded, const SceneObject* self) {
    Result result;
    result.position = position;
    Slider slider{capsule, FilterFor(self), PhysicsWorld::Current(), result};
    const Vector3 side{motion.x, 0.0f, motion.z};
    // The threshold is squared to match the squared length.
    const bool movesSideways = side.SqrMagnitude() > kNoMotion * kNoMotion;
    const float step = grounded && movesSideways ? std::max(capsule.stepOffset, 0.0f) : 0.0f;
    const float up = std::max(motion.y, 0.0f) + step;
    float climbed = 0.0f;
    // The up pass stops at its first hit, so the length returned is the height really gained, less
    // than asked under a low ceiling.
    if (up > 0.0f) climbed = slider.Slide(Vector3::Up() * up, Pass::Up);
    // What the step raised is given back on the way down.
    const float stepped = std::max(climbed - std::max(motion.y, 0.0f), 0.0f);
    if (movesSideways) slider.Slide(side, Pass::Side);
    // With motion.y 0 and step 0.3, a full climb gives 0.3 back; a ceiling that stops the climb at
    // 0.1 makes it 0.1.
    const float down = std::max(-motion.y, 0.0f) + stepped;
    if (down > 0.0f) slider.Slide(Vector3::Down() * down, Pass::Down);
    return result;
}

bool CharacterMotion::SnapToGround(const CharacterCapsule& capsule, Vector3& position, float distance,
                                   const SceneObject* self, Vector3& groundNormal) {
    // Written as a negation so that a NaN distance is refused as well.
    if (!(distance > 0.0f)) return false;
    Result result;
    result.position = position;
    Slider slider{capsule, FilterFor(self), PhysicsWorld::Current(), result};
    slider.Slide(Vector3::Down() * distance, Pass::Down);
    // Both tests are needed: groundNormal starts as up, so without the flag a fall that met
    // nothing would pass as walkable.
    if (!HasFlag(result.flags, CollisionFlags::Below) || !IsWalkable(capsule, result.groundNormal))
        return false;
    position = result.position;
    groundNormal = result.groundNormal;
    return true;
}

bool CharacterMotion::ProbeGround(const CharacterCapsule& capsule, const Vector3& position, float distance,
                                  const SceneObject* self, RaycastHit& hit) {
    // A resting capsule floats a skin width above the ground, so the skin is added to the reach.
    // This casts once without sliding: a steep first hit returns false even with walkable ground
    // beyond it.
    if (!PhysicsWorld::Current().ShapeCast(ShapeAt(capsule, position), Vector3::Down(),
                                           distance + capsule.skin, hit, FilterFor(self)))
        return false;
    return IsWalkable(capsule, hit.normal);
}

} // namespace engine
