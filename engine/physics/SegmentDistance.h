#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine::physics_detail {

// Segments shorter than this (squared) count as points.
inline constexpr float kDegenerateSegment = 1e-6f;

// Squared distance between segments [p1, q1] and [p2, q2] (the clamped closest-points test of
// two segments, after Ericson, Real-Time Collision Detection, 5.1.9).
inline float SqrDistanceSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                                       const Vector3& q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.SqrMagnitude();
    const float e = d2.SqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kDegenerateSegment && e <= kDegenerateSegment) return r.SqrMagnitude();
    if (a <= kDegenerateSegment) {
        t = Mathf::Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kDegenerateSegment) {
            s = Mathf::Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denominator = a * e - b * b;
            s = denominator > 0.0f ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

} // namespace engine::physics_detail
