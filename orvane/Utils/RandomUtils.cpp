/*
 * Turns uniform draws into points in a flat ring or a box. The order of draws matters wherever a
 * seeded sequence must repeat.
 */
#include "orvane/Utils/RandomUtils.h"

#include "engine/core/Random.h"

#include <cmath>

namespace orvane {

using engine::Random;
using engine::Vector3;

Vector3 RandomUtils::InsideRingXZ(const engine::Vector2& minMaxRadius) {
    // Without this, a zero ring would divide 0 by 0 below.
    if (minMaxRadius == engine::Vector2::Zero()) return Vector3::Zero();
    const float inner = minMaxRadius.x;
    const float outer = minMaxRadius.y;
    float q = inner / outer;
    q *= q;
    const float u = Random::Range(q, 1.f);
    const float angle = Random::Value() * 360.f * 0.017453292f;
    const Vector3 direction(std::sin(angle), 0, std::cos(angle));
    // Area grows with the radius squared, hence the root: for radii 1 and 2, u runs from 0.25 to 1
    // and the distance from 1 to 2.
    return direction * (outer * std::sqrt(u));
}

Vector3 RandomUtils::InsideBounds(const engine::Bounds& bounds) {
    const Vector3& c = bounds.center;
    const Vector3& e = bounds.extents;
    // Extents are half sizes: centre 5 and extent 2 give 3 to 7.
    const float x = Random::Range(c.x - e.x, c.x + e.x);
    const float y = Random::Range(c.y - e.y, c.y + e.y);
    const float z = Random::Range(c.z - e.z, c.z + e.z);
    return Vector3(x, y, z);
}

Vector3 RandomUtils::InsideBoundsXZ(const engine::Bounds& bounds) {
    const Vector3& c = bounds.center;
    const Vector3& e = bounds.extents;
    const float x = Random::Range(c.x - e.x, c.x + e.x);
    const float z = Random::Range(c.z - e.z, c.z + e.z);
    return Vector3(x, c.y, z);
}

} // namespace orvane
