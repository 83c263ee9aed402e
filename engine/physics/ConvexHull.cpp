/*
 * Builds a convex solid from points and triangles, and answers containment, nearest-point, ray,
 * segment and overlap queries on it. The constructor turns each usable triangle into an outward
 * plane, and the other methods depend on that direction: a point is inside when it is behind every
 * plane. Rays and segments share ClipSegment, which narrows a parameter range plane by plane,
 * while Overlap projects the points of both hulls onto candidate axes. A hull without faces
 * contains nothing and overlaps nothing, though it may still have points and bounds.
 */
#include "engine/physics/ConvexHull.h"

#include "engine/math/Mathf.h"
#include "engine/physics/SegmentDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

using physics_detail::SqrDistanceSegmentSegment;

namespace {

// The point of triangle abc nearest to p (Ericson, Real-Time Collision Detection, 5.1.5).
Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    // The dot products tell which corner, edge or the interior is nearest, with corners and edges
    // ruled out before the interior formula. For a = (0, 0, 0), b = (2, 0, 0), c = (0, 2, 0) and p
    // = (1, -1, 0): d1 = 2, d3 = -2 and vc = -8, so edge ab applies at 2 / 4 and the result is (1,
    // 0, 0).
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = p - a;
    const float d1 = Vector3::Dot(ab, ap);
    const float d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp);
    const float d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp);
    const float d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // va, vb and vc are unscaled weights of the three corners; dividing by their sum gives the
    // projection of p onto the triangle.
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

// Points this close to a plane count as on it.
float PlaneTolerance(const std::vector<Vector3>& points) {
    // The tolerance follows the largest coordinate, not the hull's size, because float spacing
    // grows with distance from the origin. Coordinates up to 1000 give 0.01, and it never falls
    // below 0.00001.
    float extent = 0.0f;
    for (const Vector3& p : points)
        extent = std::max({extent, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    return std::max(extent, 1.0f) * 1e-5f;
}

} // namespace

ConvexHull::ConvexHull(std::vector<Vector3> points, std::span<const int> triangles)
    : _points(std::move(points)) {
    if (_points.empty()) return;
    // The average of the points of a convex solid lies within it, which makes it a reference for
    // telling inward from outward.
    Vector3 centre = Vector3::Zero();
    for (const Vector3& p : _points)
        centre += p;
    centre /= static_cast<float>(_points.size());
    const int count = static_cast<int>(_points.size());
    // Leftover indices that do not fill a triple are ignored, and a triangle with an index out of
    // range is dropped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Face face{{triangles[i], triangles[i + 1], triangles[i + 2]}, Vector3::Zero(), 0.0f};
        if (std::any_of(face.corners.begin(), face.corners.end(),
                        [count](int c) { return c < 0 || c >= count; }))
            continue;
        const Vector3& a = _points[face.corners[0]];
        Vector3 normal = Vector3::Cross(_points[face.corners[1]] - a, _points[face.corners[2]] - a);
        const float length = normal.Magnitude();
        // Written as a negated comparison so that a NaN length is skipped too.
        if (!(length > 1e-12f)) continue;
        normal /= length;
        // Only the normal is flipped; the corner order stays as given, so later code must not
        // derive a direction from it.
        if (Vector3::Dot(normal, centre - a) > 0.0f) normal = -normal;
        face.normal = normal;
        face.offset = Vector3::Dot(normal, a);
        _faces.push_back(face);
    }
}

ConvexHull ConvexHull::FromBox(const Vector3& center, const Quaternion& rotation,
                               const Vector3& halfExtents) {
    // Corner i lies on the +x side for bit 0, +y for bit 1 and +z for bit 2 of the box's axes.
    static constexpr int kTriangles[] = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                         2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    std::vector<Vector3> corners;
    corners.reserve(8);
    // The order must match the indices in kTriangles. Corner 5 has bits 0 and 2 set, so it lies at
    // +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 local((i & 1) ? halfExtents.x : -halfExtents.x,
                            (i & 2) ? halfExtents.y : -halfExtents.y,
                            (i & 4) ? halfExtents.z : -halfExtents.z);
        corners.push_back(center + rotation * local);
    }
    return ConvexHull(std::move(corners), kTriangles);
}

Bounds ConvexHull::AxisAlignedBounds() const {
    Bounds bounds;
    // The bounds come from the points, so a hull with points but no faces still has them.
    if (_points.empty()) return bounds;
    Vector3 min = _points.front();
    Vector3 max = _points.front();
    for (const Vector3& p : _points) {
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    bounds.SetMinMax(min, max);
    return bounds;
}

bool ConvexHull::Contains(const Vector3& point) const {
    if (_faces.empty()) return false;
    const float tolerance = PlaneTolerance(_points);
    // Being in front of a single plane by more than the tolerance proves the point is outside.
    for (const Face& face : _faces)
        if (Vector3::Dot(face.normal, point) - face.offset > tolerance) return false;
    return true;
}

Vector3 ConvexHull::ClosestPoint(const Vector3& point) const {
    if (_faces.empty()) return _points.empty() ? point : _points.front();
    // Without this check an inner point would be moved to the surface by the triangle search
    // below.
    if (Contains(point)) return point;
    Vector3 best = point;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Face& face : _faces) {
        const Vector3 candidate = ClosestPointOnTriangle(point, _points[face.corners[0]],
                                                         _points[face.corners[1]], _points[face.corners[2]]);
        const float distance = (candidate - point).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

bool ConvexHull::ClipSegment(const Vector3& a, const Vector3& b, float& enter, float& leave,
                             int& enterFace) const {
    // Cyrus-Beck: each face keeps the part of the line behind its plane.
    if (_faces.empty()) return false;
    // The caller sets the starting range: Raycast passes the whole line, SqrDistanceToSegment
    // passes 0 to 1. enterFace changes only when a face raises enter, so it keeps its passed value
    // otherwise.
    const Vector3 direction = b - a;
    for (std::size_t i = 0; i < _faces.size(); ++i) {
        const Face& face = _faces[i];
        const float inside = face.offset - Vector3::Dot(face.normal, a);
        const float along = Vector3::Dot(face.normal, direction);
        // The line is parallel to the plane: it is either wholly in front, and misses, or not
        // limited by this face.
        if (along == 0.0f) {
            if (inside < 0.0f) return false;
            continue;
        }
        // A negative along means the line is heading inwards, so t is an entry. For the face x =
        // -1 with normal (-1, 0, 0), a = (-3, 0, 0) and b = (1, 0, 0), inside = -2 and along = -4,
        // so t = 0.5.
        const float t = inside / along;
        if (along < 0.0f) {
            if (t > enter) {
                enter = t;
                enterFace = static_cast<int>(i);
            }
        } else {
            leave = std::min(leave, t);
        }
        if (enter > leave) return false;
    }
    return true;
}

bool ConvexHull::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    if (maxDistance < 0.0f || ray.direction.SqrMagnitude() <= 0.0f || Contains(ray.origin)) return false;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int face = -1;
    // With a unit direction the clipping parameter is a world distance and can be compared with
    // maxDistance.
    const Vector3 direction = ray.direction.Normalized();
    if (!ClipSegment(ray.origin, ray.origin + direction, enter, leave, face)) return false;
    // A negative entry means the hull lies behind the origin.
    if (face < 0 || enter < 0.0f || enter > maxDistance) return false;
    distance = enter;
    normal = _faces[face].normal;
    return true;
}

float ConvexHull::SqrDistanceToSegment(const Vector3& a, const Vector3& b) const {
    // Infinity makes any comparison with a finite radius fail, so an empty hull is never touched.
    if (_faces.empty()) return std::numeric_limits<float>::infinity();
    float enter = 0.0f;
    float leave = 1.0f;
    int face = -1;
    if (ClipSegment(a, b, enter, leave, face)) return 0.0f;
    // Outside: the nearest pair lies between an end and a triangle, or an edge and the segment.
    float best = std::min((ClosestPoint(a) - a).SqrMagnitude(), (ClosestPoint(b) - b).SqrMagnitude());
    // An edge shared by two triangles is measured twice, which costs time but does not change the
    // minimum.
    for (const Face& f : _faces)
        for (int edge = 0; edge < 3; ++edge)
            best = std::min(best, SqrDistanceSegmentSegment(a, b, _points[f.corners[edge]],
                                                            _points[f.corners[(edge + 1) % 3]]));
    return best;
}

void ConvexHull::Project(const Vector3& axis, float& min, float& max) const {
    // With no points the range stays inverted; Overlap avoids this by returning early for hulls
    // without faces.
    min = std::numeric_limits<float>::infinity();
    max = -std::numeric_limits<float>::infinity();
    for (const Vector3& p : _points) {
        const float d = Vector3::Dot(axis, p);
        min = std::min(min, d);
        max = std::max(max, d);
    }
}

bool ConvexHull::Overlap(const ConvexHull& a, const ConvexHull& b) {
    // Separating axes: the faces of both, and the crossings of their edges. Extra axes (the
    // diagonals of split quads) are harmless: an axis only ever proves a real separation.
    if (a._faces.empty() || b._faces.empty()) return false;
    const float tolerance = std::max(PlaneTolerance(a._points), PlaneTolerance(b._points));
    // A gap must exceed the tolerance to count, so touching hulls overlap. The axis must be unit
    // length, or the tolerance would not be a world distance.
    auto separates = [&](const Vector3& axis) {
        float minA, maxA, minB, maxB;
        a.Project(axis, minA, maxA);
        b.Project(axis, minB, maxB);
        return minA > maxB + tolerance || minB > maxA + tolerance;
    };
    // Face normals are tried first because they are few and can end the test before the edge
    // pairs. Two box hulls have 24 face normals but 36 * 36 = 1296 edge pairs.
    for (const Face& face : a._faces)
        if (separates(face.normal)) return false;
    for (const Face& face : b._faces)
        if (separates(face.normal)) return false;
    for (const Face& fa : a._faces)
        for (int i = 0; i < 3; ++i) {
            const Vector3 edgeA = a._points[fa.corners[(i + 1) % 3]] - a._points[fa.corners[i]];
            for (const Face& fb : b._faces)
                for (int j = 0; j < 3; ++j) {
                    const Vector3 edgeB = b._points[fb.corners[(j + 1) % 3]] - b._points[fb.corners[j]];
                    Vector3 axis = Vector3::Cross(edgeA, edgeB);
                    const float length = axis.Magnitude();
                    // Nearly parallel edges give no usable direction, and dividing by such a small
                    // length would magnify rounding errors.
                    if (length <= 1e-6f) continue;
                    if (separates(axis / length)) return false;
                }
        }
    return true;
}

} // namespace engine
