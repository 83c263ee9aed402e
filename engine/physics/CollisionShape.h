#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ConvexHull.h"

#include <memory>

namespace engine {

// A collider's volume in world space, for the overlap, distance and ray tests. Spheres and
// capsules are both "rounded segments" (a sphere's segment has one point); boxes are oriented
// boxes; convex meshes are convex hulls. The tests count touching volumes as overlapping.
class CollisionShape {
public:
    enum class Kind { Box, RoundedSegment, Convex };

    static CollisionShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
    static CollisionShape Sphere(const Vector3& center, float radius);
    static CollisionShape Capsule(const Vector3& start, const Vector3& end, float radius);
    static CollisionShape Convex(ConvexHull hull);

    Kind GetKind() const { return _kind; }
    // Box: its centre, orientation and half extents.
    const Vector3& Center() const { return _center; }
    const Quaternion& Rotation() const { return _rotation; }
    const Vector3& HalfExtents() const { return _halfExtents; }
    // Rounded segment: its two points and radius.
    const Vector3& Start() const { return _start; }
    const Vector3& End() const { return _end; }
    float Radius() const { return _radius; }
    // Convex: the hull; none for the other kinds.
    const ConvexHull* Hull() const { return _hull.get(); }

    // The world-aligned box that holds the volume.
    Bounds AxisAlignedBounds() const;

    // The point itself when it lies inside (or on) the volume, else the nearest surface point.
    Vector3 ClosestPoint(const Vector3& point) const;

    // The first entry of the ray into the volume within maxDistance. A ray that starts inside
    // does not hit the volume it starts in.
    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;

    static bool Overlap(const CollisionShape& a, const CollisionShape& b);

private:
    CollisionShape() = default;

    Kind _kind = Kind::RoundedSegment;
    // Box: centre, orientation, half extents. Rounded segment: its two points and radius.
    Vector3 _center;
    Quaternion _rotation;
    Vector3 _halfExtents;
    Vector3 _start;
    Vector3 _end;
    float _radius = 0.0f;
    // Convex: shared, so copies of the shape stay cheap.
    std::shared_ptr<const ConvexHull> _hull;
};

} // namespace engine
