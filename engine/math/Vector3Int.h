/*
 * Defines a three-component vector of 32-bit integers whose arithmetic runs component by
 * component. Conversion to Vector3 is implicit, and the float operators use it to pass their work
 * on to Vector3. Going from floats to integers takes an explicit call that names the rounding.
 * Distance subtracts in integers and then uses Magnitude, which switches to double. Results that
 * stay integral must fit in 32 bits, as nothing here checks for overflow.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

#include <cstdint>

namespace engine {

struct Vector3Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    constexpr Vector3Int() = default;
    // z defaults to 0, so two arguments are enough for a position in the z = 0 plane.
    constexpr Vector3Int(std::int32_t x, std::int32_t y, std::int32_t z = 0) : x(x), y(y), z(z) {}
    // Widening, so implicit; the way back goes through RoundToInt, FloorToInt or CeilToInt.
    constexpr operator Vector3() const {
        // A float holds each integer exactly only up to 16,777,216 in size; 16,777,217 becomes
        // 16,777,216.
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    // Throws std::out_of_range outside 0..2.
    std::int32_t& operator[](int index);
    std::int32_t operator[](int index) const;

    constexpr void Set(std::int32_t newX, std::int32_t newY, std::int32_t newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // All three squares add up in 32 bits, so components must stay small: (20000, 20000, 20000)
    // gives 1,200,000,000, which fits.
    constexpr std::int32_t SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const {
        // Copying to double first means the squares are not computed in 32 bits, so components too
        // large for SqrMagnitude still give a length.
        const double dx = x;
        const double dy = y;
        const double dz = z;
        return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    constexpr void Scale(const Vector3Int& scale) {
        x *= scale.x;
        y *= scale.y;
        z *= scale.z;
    }
    // Each axis has its own range: x = 7 with limits 0 and 5 becomes 5, whatever y and z do. No
    // axis may have min above max.
    constexpr void Clamp(const Vector3Int& min, const Vector3Int& max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    static float Distance(const Vector3Int& a, const Vector3Int& b) { return (a - b).Magnitude(); }
    // The result can mix both inputs: (1, 5, 0) and (2, 3, 0) give (1, 3, 0), the lower corner of
    // the box around them.
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    // Rounds up, so 1.2 becomes 2 and -1.2 becomes -1.
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }

    constexpr Vector3Int& operator+=(const Vector3Int& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    constexpr Vector3Int& operator-=(const Vector3Int& v) {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    // Stays in integers; a float argument would lose its fraction before the multiplication,
    // unlike with the binary operator.
    constexpr Vector3Int& operator*=(std::int32_t d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }

    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
    // Multiplies component by component, the same result as the static Scale.
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    friend constexpr Vector3Int operator*(const Vector3Int& a, std::int32_t d) {
        return {a.x * d, a.y * d, a.z * d};
    }
    friend constexpr Vector3Int operator*(std::int32_t d, const Vector3Int& a) {
        return {a.x * d, a.y * d, a.z * d};
    }
    // Integer division, truncating towards zero.
    friend constexpr Vector3Int operator/(const Vector3Int& a, std::int32_t d) {
        return {a.x / d, a.y / d, a.z / d};
    }
    // A float factor gives a float vector instead of silently truncating the factor to an int.
    friend constexpr Vector3 operator*(const Vector3Int& a, float d) { return Vector3(a) * d; }
    friend constexpr Vector3 operator*(float d, const Vector3Int& a) { return Vector3(a) * d; }
    // Converts before dividing, so the fractions survive: (5, 2, 1) / 2.0f is (2.5, 1, 0.5).
    friend constexpr Vector3 operator/(const Vector3Int& a, float d) { return Vector3(a) / d; }
    // Compares each component exactly, with no tolerance as in Vector3.
    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) = default;
};

} // namespace engine
