/*
 * Defines a two-component vector of 32-bit integers with exact arithmetic and comparison. It turns
 * into a Vector2 implicitly, so float helpers accept it, and comes back through one of three named
 * rounding functions, which makes the caller choose how fractions are lost. An integer factor
 * keeps the result integral, while a float factor moves the calculation to Vector2. Integer sums
 * and products must stay within 32 bits.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace engine {

struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(std::int32_t x, std::int32_t y) : x(x), y(y) {}
    // Widening, so implicit; the way back goes through RoundToInt, FloorToInt or CeilToInt.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Throws std::out_of_range outside 0..1.
    std::int32_t& operator[](int index);
    std::int32_t operator[](int index) const;

    constexpr void Set(std::int32_t newX, std::int32_t newY) {
        x = newX;
        y = newY;
    }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // The sum must fit in 32 bits: (30000, 30000) gives 1,800,000,000, under the limit of
    // 2,147,483,647.
    constexpr std::int32_t SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const {
        // Widening to double before multiplying keeps large components from overflowing, which is
        // why this does not go through SqrMagnitude.
        return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    }
    constexpr void Scale(const Vector2Int& scale) {
        x *= scale.x;
        y *= scale.y;
    }
    // Limits each axis on its own; min must not exceed max on either axis.
    constexpr void Clamp(const Vector2Int& min, const Vector2Int& max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    // The subtraction is done in integers, so the difference on each axis must fit in 32 bits.
    static float Distance(const Vector2Int& a, const Vector2Int& b) { return (a - b).Magnitude(); }
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) {
        return {a.x * b.x, a.y * b.y};
    }
    static Vector2Int RoundToInt(const Vector2& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }
    // Rounds down, not towards zero: -0.5 becomes -1, where a cast would give 0.
    static Vector2Int FloorToInt(const Vector2& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    static Vector2Int CeilToInt(const Vector2& v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

    constexpr Vector2Int& operator+=(const Vector2Int& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    constexpr Vector2Int& operator-=(const Vector2Int& v) {
        x -= v.x;
        y -= v.y;
        return *this;
    }
    // The factor is an integer, so a float argument is converted first and 2.5f multiplies by 2.
    // Use the binary operator for fractional factors.
    constexpr Vector2Int& operator*=(std::int32_t d) {
        x *= d;
        y *= d;
        return *this;
    }

    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
        return {a.x * b.x, a.y * b.y};
    }
    friend constexpr Vector2Int operator*(const Vector2Int& a, std::int32_t d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(std::int32_t d, const Vector2Int& a) { return {a.x * d, a.y * d}; }
    // Integer division, truncating towards zero.
    friend constexpr Vector2Int operator/(const Vector2Int& a, std::int32_t d) { return {a.x / d, a.y / d}; }
    // A float factor gives a float vector instead of silently truncating the factor to an int.
    friend constexpr Vector2 operator*(const Vector2Int& a, float d) { return Vector2(a) * d; }
    friend constexpr Vector2 operator*(float d, const Vector2Int& a) { return Vector2(a) * d; }
    // (7, 4) / 2.0f is (3.5, 2), while dividing by the integer 2 gives (3, 2).
    friend constexpr Vector2 operator/(const Vector2Int& a, float d) { return Vector2(a) / d; }
    // Exact, unlike the tolerant comparison of Vector2; != follows from it.
    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) = default;
};

} // namespace engine
