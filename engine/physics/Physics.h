#pragma once

#include "engine/core/LayerMask.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

namespace engine {

class Collider;

// Ray queries against the active, enabled colliders, and the world's settings. Colliders are
// read where their transforms are at the moment of the query.
class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    // Every layer but "Ignore Raycast".
    static constexpr LayerMask DefaultRaycastLayers() { return LayerMask(~(1u << IgnoreRaycastLayer)); }
    static constexpr LayerMask AllLayers() { return LayerMask::Everything(); }

    // (0, -9.81, 0) until changed.
    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries asked with UseGlobal see trigger colliders; true until changed.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hitTriggers);

    // Whether the fixed step runs the trigger pass; when off the game steps it with Simulate.
    static bool AutoSimulation();
    static void SetAutoSimulation(bool automatic);
    // Runs the trigger pass now.
    static void Simulate();

    // The nearest collider on the ray within maxDistance on the layers of `layerMask`. A ray
    // that starts inside a collider does not hit that collider; a zero direction hits nothing.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        LayerMask layerMask = DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, LayerMask layerMask = DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        LayerMask layerMask = DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The nearest collider met by the capsule of radius `radius` around segment [point1, point2]
    // moved along `direction` within maxDistance; one it already touches or overlaps is met at 0
    // when the move goes into it.
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                            LayerMask layerMask = DefaultRaycastLayers(),
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders that the capsule overlaps.
    static std::vector<Collider*>
    OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                   LayerMask layerMask = AllLayers(),
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Every collider on the ray, nearest first.
    static std::vector<RaycastHit>
    RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
               LayerMask layerMask = DefaultRaycastLayers(),
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

} // namespace engine
