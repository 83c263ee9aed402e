/*
 * Prints the engine's vectors, quaternions and colours as bracketed component lists, so a Vector2
 * of 1 and 2 appears as (1, 2). A source file can include either this header or MathTestSupport.h,
 * not both, since each defines these same functions in namespace engine.
 */
#pragma once

// Readable failure messages for the engine's value types (found by GoogleTest through the
// types' namespace).

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <ostream>

namespace engine {

inline void PrintTo(const Vector2& v, std::ostream* os) {
    *os << '(' << v.x << ", " << v.y << ')';
}
inline void PrintTo(const Vector3& v, std::ostream* os) {
    *os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
    *os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
    *os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

} // namespace engine
