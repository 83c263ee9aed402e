/*
 * Passes settings and queries on to the PhysicsWorld of the current engine, which is looked up on
 * each call. No state is kept here, so switching the current engine switches the settings too.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Vector3 Physics::Gravity() {
    return PhysicsWorld::Current().gravity;
}

void Physics::SetGravity(const Vector3& gravity) {
    PhysicsWorld::Current().gravity = gravity;
}

bool Physics::QueriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hitTriggers) {
    PhysicsWorld::Current().queriesHitTriggers = hitTriggers;
}

bool Physics::AutoSimulation() {
    return PhysicsWorld::Current().autoSimulation;
}

void Physics::SetAutoSimulation(bool automatic) {
    PhysicsWorld::Current().autoSimulation = automatic;
}

// Runs contacts only: unlike the fixed step, it does not move bodies first.
void Physics::Simulate() {
    PhysicsWorld::Current().UpdateTriggers();
}

// The direction is normalized so that distances are in world units: direction (0, 0, 5) with
// maxDistance 2 reaches 2 units, not 10.
bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                          QueryTriggerInteraction triggers) {
    // The filter's `self` stays null, so colliders of the calling object can be hit as well; a
    // caller that stands inside its own capsule has to allow for that through the layer mask.
    PhysicsWorld::ShapeFilter filter;
    filter.layerMask = layerMask;
    filter.triggers = triggers;
    return PhysicsWorld::Current().ShapeCast(CollisionShape::Capsule(point1, point2, radius),
                                             direction.Normalized(), maxDistance, hit, filter);
}

// Results come in the order in which the colliders joined the world, not by distance.
std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               LayerMask layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld::ShapeFilter filter;
    filter.layerMask = layerMask;
    filter.triggers = triggers;
    std::vector<Collider*> results;
    PhysicsWorld::Current().Overlap(CollisionShape::Capsule(point0, point1, radius), filter, results);
    return results;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

// For callers that need just a yes or no; the hit is filled in and dropped.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

// Unlike Raycast, a hit does not shorten the reach for the colliders tested after it.
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask, triggers);
}

} // namespace engine
