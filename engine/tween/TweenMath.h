/*
 * Holds the arithmetic by which a tween's value is worked out: Change takes the distance between
 * the two ends, At scales it by the eased progress, and Snap rounds the result where that makes
 * sense.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// How tweens interpolate each kind of value: start + change × eased progress, where the change
// is end - start. Integers interpolate as reals and round half to even.
template <class T>
struct TweenMath {
    static T Change(const T& start, const T& end) { return end - start; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T At(const T& start, const T& change, float eased) { return start + change * eased; }
    static T Times(const T& change, int times) { return change * float(times); }
    // Has no general body: a kind without its own specialisation below fails to link once its Snap
    // is used.
    static T Snap(const T& value);
};

template <>
struct TweenMath<int> {
    static int Change(int start, int end) { return end - start; }
    static int Add(int a, int b) { return a + b; }
    static int At(int start, int change, float eased) {
        // From 0 with change 5, eased 0.5 gives 2.5, which rounds to 2. The sum goes through
        // float, so whole numbers beyond 16777216 may lose their last digits.
        return Mathf::RoundToInt(float(start) + float(change) * eased);
    }
    static int Times(int change, int times) { return change * times; }
    static int Snap(int value) { return value; }
};

template <>
inline float TweenMath<float>::Snap(const float& value) {
    return Mathf::Round(value);
}
template <>
inline Vector2 TweenMath<Vector2>::Snap(const Vector2& v) {
    return {Mathf::Round(v.x), Mathf::Round(v.y)};
}
template <>
inline Vector3 TweenMath<Vector3>::Snap(const Vector3& v) {
    return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)};
}
template <>
inline Vector4 TweenMath<Vector4>::Snap(const Vector4& v) {
    return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z), Mathf::Round(v.w)};
}
template <>
inline Color TweenMath<Color>::Snap(const Color& c) {
    return c;
}

} // namespace engine
