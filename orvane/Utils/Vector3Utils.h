#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <span>
#include <vector>

namespace engine {
class Transform;
}

namespace orvane {

// Products and distances in the horizontal plane, lengths of point chains, a full-circle angle,
// the nearest transform and validity tests.
class Vector3Utils {
public:
    Vector3Utils() = delete;

    // The y component of a x b.
    static float CrossY(const engine::Vector3& a, const engine::Vector3& b);
    static float DotXZ(const engine::Vector3& a, const engine::Vector3& b);
    static float DistanceXZ(const engine::Vector3& a, const engine::Vector3& b);
    static float SqrDistance(const engine::Vector3& a, const engine::Vector3& b);
    static float SqrDistanceXZ(const engine::Vector3& a, const engine::Vector3& b);
    // The vertical difference counts only by yCoefficient.
    static float SqrDistanceXZ2(const engine::Vector3& a, const engine::Vector3& b,
                                float yCoefficient = 0.01f);

    // The length of the chain of segments through the first `length` points (all of them when
    // negative); 0 for fewer than 2. A length beyond the points raises IndexOutOfRangeException.
    static float Distance(std::span<const engine::Vector3> vectors, int length = -1);
    static float Distance(std::span<const engine::Vector2> vectors, int length = -1);
    static float Distance(const std::vector<engine::Vector3>& vectors) {
        return Distance(std::span<const engine::Vector3>(vectors));
    }
    static float Distance(const std::vector<engine::Vector2>& vectors) {
        return Distance(std::span<const engine::Vector2>(vectors));
    }
    // The sum of the squared segment lengths, counted as Distance counts.
    static float SqrDistance(std::span<const engine::Vector3> vectors, int length = -1);

    // The angle from `from` to `to` in degrees, in [0, 360), turning positively about `axis`.
    static float Angle360(const engine::Vector3& from, const engine::Vector3& to,
                          const engine::Vector3& axis);

    // The transform nearest to `position` (the first of equals), or none for an empty list.
    static engine::Transform* ClosestFromPosition(const engine::Vector3& position,
                                                  const std::vector<engine::Transform*>& transforms);

    static bool IsNaN(const engine::Vector3& position);
    static bool IsPositiveInfinity(const engine::Vector3& position);
    static bool IsNegativeInfinity(const engine::Vector3& position);
    static bool IsValid(const engine::Vector3& position);
};

} // namespace orvane
