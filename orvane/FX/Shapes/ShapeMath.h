#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cmath>

namespace orvane::shape_math {

// 2 pi as a single; counts are computed in single precision, in the order written.
inline constexpr float TwoPi = 6.2831855f;

inline int PointsAlong(float length, float spacing, int minimum) {
    return engine::Mathf::Max(minimum, engine::Mathf::CeilToInt(length / spacing));
}

// The forward axis turned by `degrees` about up: (sin, 0, cos).
inline engine::Vector3 Direction(float degrees) {
    const float radians = degrees * engine::Mathf::Deg2Rad;
    return engine::Vector3(std::sin(radians), 0.f, std::cos(radians));
}

// Whether a new value is worth a redraw.
inline bool Differs(float a, float b) {
    return std::fabs(a - b) >= 0.000001f;
}

} // namespace orvane::shape_math
