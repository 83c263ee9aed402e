/*
 * Answers bounds, nearest-point, ray and overlap queries for three kinds of world-space volume,
 * choosing the method by the shape's kind. Shapes come from static factories that make sizes
 * non-negative and normalise the box rotation, and the queries rely on both. Nearest-point, ray
 * and capsule tests against a box first move their input into the box's own frame, where its sides
 * are axis-aligned. Rounded segments reduce to comparing a distance from the segment with a
 * radius, and convex shapes hand the work to their hull.
 */
#include "engine/physics/CollisionShape.h"

#include "engine/physics/SegmentDistance.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

using physics_detail::SqrDistanceSegmentSegment;

namespace {

// Shared cutoff for near-zero values. It is compared with lengths, squared lengths and ratios, and
// is also padding in BoxesOverlap, so changing it shifts all of these tests at once.
constexpr float kParallel = 1e-6f;

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// The point of segment [a, b] nearest to p, as the segment parameter in [0, 1].
float ClosestParameterOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float length2 = ab.SqrMagnitude();
    // A sphere's segment has equal ends, so this is its normal path; it also avoids dividing by
    // zero.
    if (length2 <= 0.0f) return 0.0f;
    return Mathf::Clamp01(Vector3::Dot(p - a, ab) / length2);
}

// Boxes are handled in their own frame: centred at the origin, axis-aligned, half extents e.
Vector3 ClampToBox(const Vector3& local, const Vector3& e) {
    return {Mathf::Clamp(local.x, -e.x, e.x), Mathf::Clamp(local.y, -e.y, e.y),
            Mathf::Clamp(local.z, -e.z, e.z)};
}

float SqrDistancePointBox(const Vector3& local, const Vector3& e) {
    return (ClampToBox(local, e) - local).SqrMagnitude();
}

// Whether segment [a, b] passes through the box (slab clipping of the segment's parameter).
bool SegmentTouchesBox(const Vector3& a, const Vector3& b, const Vector3& e) {
    const Vector3 d = b - a;
    // [enter, leave] is the part of the segment inside the slabs seen so far. With e.x = 1, a.x =
    // -3 and b.x = 1, d.x is 4, t0 = 0.5 and t1 = 1, so only the second half remains.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A segment parallel to this slab never crosses its planes: it is either outside
        // altogether or not limited by this axis.
        if (std::fabs(d[axis]) <= kParallel) {
            if (a[axis] < -e[axis] || a[axis] > e[axis]) return false;
            continue;
        }
        float t0 = (-e[axis] - a[axis]) / d[axis];
        float t1 = (e[axis] - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

float SqrDistanceSegmentBox(const Vector3& a, const Vector3& b, const Vector3& e) {
    // A segment no longer than about 0.001 is treated as the point a; spheres take this path.
    if ((b - a).SqrMagnitude() <= kParallel) return SqrDistancePointBox(a, e);
    if (SegmentTouchesBox(a, b, e)) return 0.0f;
    // The squared distance to a convex set is convex along the segment, so a golden-section
    // search finds its minimum; 40 steps shrink the interval far below float precision.
    const Vector3 d = b - a;
    auto at = [&](float t) { return SqrDistancePointBox(a + d * t, e); };
    constexpr float kRatio = 0.618034f;
    float lo = 0.0f;
    float hi = 1.0f;
    // Each step reuses one of the two inner samples, so it costs one new distance. From [0, 1] the
    // samples sit near 0.382 and 0.618; when the left one is no worse, the range becomes [0,
    // 0.618], 0.382 turns into its right sample and 0.236 is the new left one.
    float x1 = hi - kRatio * (hi - lo);
    float x2 = lo + kRatio * (hi - lo);
    float f1 = at(x1);
    float f2 = at(x2);
    for (int i = 0; i < 40; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = at(x2);
        }
    }
    // The loop samples inner points, so both ends are tried here in case the minimum lies exactly
    // on one.
    return std::min({f1, f2, at(0.0f), at(1.0f)});
}

// Separating-axis test of two oriented boxes (after Ericson, 4.4.1): the three face axes of
// each box and the nine edge cross products.
bool BoxesOverlap(const Vector3& ca, const Quaternion& ra, const Vector3& ea, const Vector3& cb,
                  const Quaternion& rb, const Vector3& eb) {
    const Vector3 axesA[3] = {ra * Vector3::Right(), ra * Vector3::Up(), ra * Vector3::Forward()};
    const Vector3 axesB[3] = {rb * Vector3::Right(), rb * Vector3::Up(), rb * Vector3::Forward()};
    // r holds B's axes expressed in A's frame, and t below holds the centre offset in that frame,
    // so the tests need no further vector rotations.
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(axesA[i], axesB[j]);
            // The epsilon keeps near-parallel edges from producing a null cross product axis.
            absR[i][j] = std::fabs(r[i][j]) + kParallel;
        }
    const Vector3 between = cb - ca;
    const float t[3] = {Vector3::Dot(between, axesA[0]), Vector3::Dot(between, axesA[1]),
                        Vector3::Dot(between, axesA[2])};
    // The boxes are apart on an axis when the centre distance exceeds the sum of their projected
    // radii. The comparison is strict, so aligned boxes of half width 1 with centres 2 apart still
    // overlap.
    for (int i = 0; i < 3; ++i) {
        const float radiusA = ea[i];
        const float radiusB = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::fabs(t[i]) > radiusA + radiusB) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float radiusA = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float radiusB = eb[j];
        const float distance = std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]);
        if (distance > radiusA + radiusB) return false;
    }
    // The axis here is A's axis i crossed with B's axis j. It is perpendicular to both, so the
    // extents along i and j drop out of the radii. It is not normalised, but the distance and
    // radii carry the same factor, so comparing them stays valid.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float radiusA = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float radiusB = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float distance = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (distance > radiusA + radiusB) return false;
        }
    }
    return true;
}

// Entry of a ray from outside into a sphere.
bool RaySphere(const Ray& ray, const Vector3& center, float radius, float& distance) {
    // Solves t * t + 2 * b * t + c = 0, which requires a unit-length ray direction. From (0, 0,
    // -5) along +z towards a sphere of radius 1 at the origin, b = -5, c = 24, the discriminant is
    // 1 and the distance is 4.
    const Vector3 m = ray.origin - center;
    const float b = Vector3::Dot(m, ray.direction);
    const float c = m.SqrMagnitude() - radius * radius;
    // The origin is outside and the ray points away from the centre, so no entry lies ahead.
    if (c > 0.0f && b > 0.0f) return false;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return false;
    distance = std::max(0.0f, -b - std::sqrt(discriminant));
    return true;
}

// Entry of a ray from outside into the side of the cylinder around segment [p, q].
bool RayCylinderSide(const Ray& ray, const Vector3& p, const Vector3& q, float radius, float& distance) {
    // Solves for the ray point at distance radius from the axis, with the equation scaled by dd to
    // avoid divisions; the direction must be unit length. For p = (0, 0, 0), q = (0, 2, 0), radius
    // 1 and a ray from (-5, 1, 0) along +x: a = 4, b = -20, c = 96, so t = 4 and s = 0.5.
    const Vector3 d = q - p;
    const Vector3 m = ray.origin - p;
    const Vector3& n = ray.direction;
    const float dd = d.SqrMagnitude();
    const float md = Vector3::Dot(m, d);
    const float nd = Vector3::Dot(n, d);
    const float mn = Vector3::Dot(m, n);
    const float a = dd - nd * nd;
    // The segment is almost a point, or the ray runs almost along the axis. The end spheres tested
    // in CollisionShape::Raycast supply the entry in these cases.
    if (dd <= kParallel || std::fabs(a) <= kParallel * dd) return false;
    const float b = dd * mn - nd * md;
    const float c = dd * (m.SqrMagnitude() - radius * radius) - md * md;
    const float discriminant = b * b - a * c;
    if (discriminant < 0.0f) return false;
    const float t = (-b - std::sqrt(discriminant)) / a;
    if (t < 0.0f) return false;
    // s is the position of the hit along the segment. Outside [0, 1] the endless cylinder was hit
    // beyond its ends, where only the end spheres count.
    const float s = (md + t * nd) / dd;
    if (s < 0.0f || s > 1.0f) return false;
    distance = t;
    return true;
}

} // namespace

CollisionShape CollisionShape::Box(const Vector3& center, const Quaternion& rotation,
                                   const Vector3& halfExtents) {
    CollisionShape shape;
    shape._kind = Kind::Box;
    shape._center = center;
    shape._rotation = rotation.Normalized();
    // Clamping and slab tests use the range from -e to e, which a negative extent would turn
    // inside out.
    shape._halfExtents = Abs(halfExtents);
    return shape;
}

CollisionShape CollisionShape::Sphere(const Vector3& center, float radius) {
    return Capsule(center, center, radius);
}

CollisionShape CollisionShape::Capsule(const Vector3& start, const Vector3& end, float radius) {
    CollisionShape shape;
    shape._kind = Kind::RoundedSegment;
    shape._start = start;
    shape._end = end;
    // Overlap adds two radii before squaring, so a negative radius would wrongly shrink the reach.
    shape._radius = std::fabs(radius);
    return shape;
}

CollisionShape CollisionShape::Convex(ConvexHull hull) {
    CollisionShape shape;
    shape._kind = Kind::Convex;
    shape._hull = std::make_shared<const ConvexHull>(std::move(hull));
    return shape;
}

Bounds CollisionShape::AxisAlignedBounds() const {
    if (_kind == Kind::Convex) return _hull->AxisAlignedBounds();
    Bounds bounds;
    if (_kind == Kind::Box) {
        // Each box axis adds its absolute components, scaled by its half extent. Half extents of 1
        // turned 45 degrees about y give 0.707 + 0.707 = 1.414 along x and z, and 1 along y.
        const Vector3 u0 = Abs(_rotation * Vector3::Right()) * _halfExtents.x;
        const Vector3 u1 = Abs(_rotation * Vector3::Up()) * _halfExtents.y;
        const Vector3 u2 = Abs(_rotation * Vector3::Forward()) * _halfExtents.z;
        bounds.center = _center;
        bounds.extents = u0 + u1 + u2;
        return bounds;
    }
    const Vector3 r(_radius, _radius, _radius);
    bounds.SetMinMax(Vector3::Min(_start, _end) - r, Vector3::Max(_start, _end) + r);
    return bounds;
}

Vector3 CollisionShape::ClosestPoint(const Vector3& point) const {
    if (_kind == Kind::Convex) return _hull->ClosestPoint(point);
    if (_kind == Kind::Box) {
        const Quaternion inverse = Quaternion::Inverse(_rotation);
        const Vector3 local = inverse * (point - _center);
        const Vector3 clamped = ClampToBox(local, _halfExtents);
        // Clamping leaves inner coordinates untouched, so exact comparison works. Returning the
        // input itself avoids rounding from rotating there and back.
        if (clamped.x == local.x && clamped.y == local.y && clamped.z == local.z) return point;
        return _center + _rotation * clamped;
    }
    const Vector3 onSegment = _start + (_end - _start) * ClosestParameterOnSegment(point, _start, _end);
    const Vector3 away = point - onSegment;
    const float length2 = away.SqrMagnitude();
    if (length2 <= _radius * _radius) return point;
    // length2 is above zero here, since it exceeded the squared radius, so the division is
    // defined.
    return onSegment + away * (_radius / std::sqrt(length2));
}

bool CollisionShape::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
    if (maxDistance < 0.0f || ray.direction.SqrMagnitude() <= 0.0f) return false;
    if (_kind == Kind::Convex) return _hull->Raycast(ray, maxDistance, distance, normal);
    if (_kind == Kind::Box) {
        const Quaternion inverse = Quaternion::Inverse(_rotation);
        const Vector3 origin = inverse * (ray.origin - _center);
        const Vector3 direction = inverse * ray.direction;
        const Vector3& e = _halfExtents;
        if (std::fabs(origin.x) <= e.x && std::fabs(origin.y) <= e.y && std::fabs(origin.z) <= e.z)
            return false;
        // The range starts as the whole line, not at 0, so a box behind the origin yields a
        // negative entry and is rejected after the loop.
        float enter = Mathf::NegativeInfinity;
        float leave = Mathf::Infinity;
        int enterAxis = -1;
        for (int axis = 0; axis < 3; ++axis) {
            if (direction[axis] == 0.0f) {
                if (origin[axis] < -e[axis] || origin[axis] > e[axis]) return false;
                continue;
            }
            float t0 = (-e[axis] - origin[axis]) / direction[axis];
            float t1 = (e[axis] - origin[axis]) / direction[axis];
            if (t0 > t1) std::swap(t0, t1);
            // The last slab to be entered is the face that is hit, so its axis is kept for the
            // normal. On equal entries, as at an edge, the lower axis wins.
            if (t0 > enter) {
                enter = t0;
                enterAxis = axis;
            }
            leave = std::min(leave, t1);
            if (enter > leave) return false;
        }
        if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) return false;
        Vector3 localNormal;
        localNormal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
        distance = enter;
        normal = _rotation * localNormal;
        return true;
    }

    const float r2 = _radius * _radius;
    const Vector3 nearest = _start + (_end - _start) * ClosestParameterOnSegment(ray.origin, _start, _end);
    if ((ray.origin - nearest).SqrMagnitude() <= r2) return false;
    // A capsule is the union of two end spheres and a cylinder side, so from outside the first
    // entry is the smallest of the three. The helpers write t only on a hit, and best is compared
    // only then.
    float best = Mathf::Infinity;
    float t = 0.0f;
    if (RaySphere(ray, _start, _radius, t)) best = t;
    if (RaySphere(ray, _end, _radius, t) && t < best) best = t;
    if (RayCylinderSide(ray, _start, _end, _radius, t) && t < best) best = t;
    if (best == Mathf::Infinity || best > maxDistance) return false;
    const Vector3 point = ray.GetPoint(best);
    const Vector3 axisPoint = _start + (_end - _start) * ClosestParameterOnSegment(point, _start, _end);
    distance = best;
    normal = (point - axisPoint).Normalized();
    return true;
}

bool CollisionShape::Overlap(const CollisionShape& a, const CollisionShape& b) {
    if (a._kind == Kind::Convex || b._kind == Kind::Convex) {
        // Overlap is symmetric, so the arguments are reordered to put a convex shape first and
        // each pairing is written once.
        const CollisionShape& hull = a._kind == Kind::Convex ? a : b;
        const CollisionShape& other = a._kind == Kind::Convex ? b : a;
        switch (other._kind) {
        case Kind::Convex:
            return ConvexHull::Overlap(*hull._hull, *other._hull);
        case Kind::Box:
            // The box becomes a temporary hull on each call, which allocates its corners and
            // faces.
            return ConvexHull::Overlap(
                *hull._hull, ConvexHull::FromBox(other._center, other._rotation, other._halfExtents));
        case Kind::RoundedSegment:
            // An empty hull reports an infinite distance and so overlaps nothing here.
            return hull._hull->SqrDistanceToSegment(other._start, other._end) <=
                   other._radius * other._radius;
        }
    }
    if (a._kind == Kind::Box && b._kind == Kind::Box)
        return BoxesOverlap(a._center, a._rotation, a._halfExtents, b._center, b._rotation, b._halfExtents);
    if (a._kind == Kind::Box || b._kind == Kind::Box) {
        const CollisionShape& box = a._kind == Kind::Box ? a : b;
        const CollisionShape& round = a._kind == Kind::Box ? b : a;
        // Moving the segment into the box's frame preserves lengths, so the world-space radius
        // still applies.
        const Quaternion inverse = Quaternion::Inverse(box._rotation);
        const Vector3 start = inverse * (round._start - box._center);
        const Vector3 end = inverse * (round._end - box._center);
        return SqrDistanceSegmentBox(start, end, box._halfExtents) <= round._radius * round._radius;
    }
    const float reach = a._radius + b._radius;
    return SqrDistanceSegmentSegment(a._start, a._end, b._start, b._end) <= reach * reach;
}

} // namespace engine
