#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

#include <array>
#include <span>
#include <vector>

namespace engine {

// A closed convex solid given by its corner points and surface triangles, in world space: the
// volume of a convex mesh collider. Each triangle's plane is turned to face away from the
// centre of the points, so the triangles' winding does not matter. Touching counts as inside.
class ConvexHull {
public:
    ConvexHull() = default;
    // Triangles are index triples into `points`; triangles with no area are ignored.
    ConvexHull(std::vector<Vector3> points, std::span<const int> triangles);
    static ConvexHull FromBox(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);

    bool IsEmpty() const { return _faces.empty(); }
    const std::vector<Vector3>& Points() const { return _points; }

    Bounds AxisAlignedBounds() const;
    bool Contains(const Vector3& point) const;
    // The point itself inside (or on) the hull, else the nearest point of its surface.
    Vector3 ClosestPoint(const Vector3& point) const;
    // The first entry of the ray into the hull within maxDistance; a ray starting inside misses.
    bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
    // Squared distance from segment [a, b] to the hull (0 when it enters the hull).
    float SqrDistanceToSegment(const Vector3& a, const Vector3& b) const;

    static bool Overlap(const ConvexHull& a, const ConvexHull& b);

private:
    struct Face {
        std::array<int, 3> corners;
        Vector3 normal; // unit, outward
        float offset;   // normal . x == offset on the plane
    };

    // Clips the segment from `a` to `b` by the faces; false when nothing of it lies inside.
    bool ClipSegment(const Vector3& a, const Vector3& b, float& enter, float& leave, int& enterFace) const;
    void Project(const Vector3& axis, float& min, float& max) const;

    std::vector<Vector3> _points;
    std::vector<Face> _faces;
};

} // namespace engine
