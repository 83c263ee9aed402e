/*
 * Measures distances and angles between vectors and checks their components. The measures over a
 * span pass through Chain, which adds up a pairwise measure along neighbouring points. The squared
 * forms skip the square root and are enough for comparisons, as in ClosestFromPosition.
 */
#include "orvane/Utils/Vector3Utils.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "orvane/Extenders/Vector3Extender.h"

#include <cmath>

using engine::Vector2;
using engine::Vector3;

namespace orvane {

namespace {

// Sums the measure over consecutive pairs among the first `length` vectors; lengths 0 and 1 have
// no pair and give 0.
template <class V, class Measure>
float Chain(std::span<const V> vectors, int length, Measure measure) {
    // A negative length means the whole span; this must precede the check below, where the cast
    // would turn it into a huge number.
    if (length < 0) length = static_cast<int>(vectors.size());
    if (static_cast<std::size_t>(length) > vectors.size())
        throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    float total = 0.0f;
    for (int i = 1; i < length; ++i)
        total += measure(vectors[std::size_t(i - 1)], vectors[std::size_t(i)]);
    return total;
}

} // namespace

// The y component of the cross product of a and b: (0, 0, 1) and (1, 0, 0) give 1, and swapped
// they give -1.
float Vector3Utils::CrossY(const Vector3& a, const Vector3& b) {
    return a.z * b.x - a.x * b.z;
}

float Vector3Utils::DotXZ(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.z * b.z;
}

float Vector3Utils::DistanceXZ(const Vector3& a, const Vector3& b) {
    return std::sqrt(SqrDistanceXZ(a, b));
}

float Vector3Utils::SqrDistance(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

float Vector3Utils::SqrDistanceXZ(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// yCoefficient scales the squared height difference: 0 gives SqrDistanceXZ, 1 gives SqrDistance.
float Vector3Utils::SqrDistanceXZ2(const Vector3& a, const Vector3& b, float yCoefficient) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy * yCoefficient + dz * dz;
}

float Vector3Utils::Distance(std::span<const Vector3> vectors, int length) {
    return Chain(vectors, length, [](const Vector3& a, const Vector3& b) { return Vector3::Distance(a, b); });
}

float Vector3Utils::Distance(std::span<const Vector2> vectors, int length) {
    return Chain(vectors, length, [](const Vector2& a, const Vector2& b) { return Vector2::Distance(a, b); });
}

// Each step is squared before adding, so this is not the square of the path length: points at 0, 1
// and 3 on a line give 1 + 4 = 5, not 9.
float Vector3Utils::SqrDistance(std::span<const Vector3> vectors, int length) {
    return Chain(vectors, length, [](const Vector3& a, const Vector3& b) { return SqrDistance(a, b); });
}

float Vector3Utils::Angle360(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    float angle = 0.0f;
    // A zero-length vector has no direction and leaves the angle at 0. The clamp stops rounding
    // from pushing the cosine past 1, where acos gives NaN.
    if (static_cast<double>(lengths) >= 1e-15)
        angle = std::acos(engine::Mathf::Clamp(Vector3::Dot(from, to) / lengths, -1.0f, 1.0f)) * 57.29578f;
    // acos covers only 0 to 180 degrees; the side of the turn around axis decides the sign. From
    // (1, 0, 0) to (0, 0, 1) around (0, 1, 0) the dot product is -1, so 90 becomes -90 and then
    // 270.
    if (Vector3::Dot(axis, Vector3::Cross(from, to)) < 0.0f) angle = -angle;
    if (angle < 0.0f) {
        angle += 360.0f;
        // A turn a hair short of none rounds up to 360, which the range leaves out.
        if (angle >= 360.0f) angle = 0.0f;
    }
    return angle;
}

engine::Transform* Vector3Utils::ClosestFromPosition(const Vector3& position,
                                                     const std::vector<engine::Transform*>& transforms) {
    engine::Transform* closest = nullptr;
    float best = engine::Mathf::Infinity;
    for (engine::Transform* t : transforms) {
        const float distance = SqrDistance(position, t->Position());
        // The first transform is taken even at an infinite distance, and on a tie the earlier one
        // stays. An empty list leaves null.
        if (closest == nullptr || distance < best) {
            closest = t;
            best = distance;
        }
    }
    return closest;
}

bool Vector3Utils::IsNaN(const Vector3& position) {
    float x, y, z;
    Vector3Extender::Deconstruct(position, x, y, z);
    return std::isnan(x) || std::isnan(y) || std::isnan(z);
}

bool Vector3Utils::IsPositiveInfinity(const Vector3& position) {
    float x, y, z;
    Vector3Extender::Deconstruct(position, x, y, z);
    return x == engine::Mathf::Infinity || y == engine::Mathf::Infinity || z == engine::Mathf::Infinity;
}

bool Vector3Utils::IsNegativeInfinity(const Vector3& position) {
    float x, y, z;
    Vector3Extender::Deconstruct(position, x, y, z);
    const float negative = engine::Mathf::NegativeInfinity;
    return x == negative || y == negative || z == negative;
}

// True when x, y and z are all finite.
bool Vector3Utils::IsValid(const Vector3& position) {
    return !IsNaN(position) && !IsPositiveInfinity(position) && !IsNegativeInfinity(position);
}

} // namespace orvane
