#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

// The points p with Dot(normal, p) + distance == 0; the normal is a unit vector and points to the
// positive side. distance is therefore minus the signed distance of the plane from the origin.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint) { SetNormalAndPosition(inNormal, inPoint); }
    Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    // Through three points; the normal is Cross(b - a, c - a), i.e. the side from which a, b, c turn
    // clockwise.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
        normal = inNormal.Normalized();
        distance = -Vector3::Dot(normal, inPoint);
    }
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
        SetNormalAndPosition(Vector3::Cross(b - a, c - a), a);
    }

    // Signed: positive on the side the normal points to.
    constexpr float GetDistanceToPoint(const Vector3& point) const {
        return Vector3::Dot(normal, point) + distance;
    }
    // True on the positive side; points on the plane are not.
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }

    // False for a ray parallel to the plane (enter = 0) or pointing away from it (enter is then the
    // negative distance behind the origin where the line meets the plane).
    bool Raycast(const Ray& ray, float& enter) const;

    constexpr void Flip() {
        normal = -normal;
        distance = -distance;
    }
    constexpr Plane Flipped() const {
        Plane plane = *this;
        plane.Flip();
        return plane;
    }
    // Moves the plane by `translation`.
    constexpr void Translate(const Vector3& translation) { distance -= Vector3::Dot(normal, translation); }
    static constexpr Plane Translate(Plane plane, const Vector3& translation) {
        plane.Translate(translation);
        return plane;
    }
};

} // namespace engine
