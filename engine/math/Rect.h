#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

#include <cstdint>

namespace engine {

// An axis-aligned rectangle from a corner (x, y) and a size. Width or height may be negative (an
// inverted rectangle); XMin and friends then still name the x edge and the x + width edge.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr Vector2 Position() const { return {x, y}; }
    constexpr void SetPosition(const Vector2& position) {
        x = position.x;
        y = position.y;
    }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr void SetSize(const Vector2& size) {
        width = size.x;
        height = size.y;
    }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Moves the rectangle, keeping its size.
    constexpr void SetCenter(const Vector2& center) {
        x = center.x - width * 0.5f;
        y = center.y - height * 0.5f;
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    // The min setters move one edge and keep the opposite one where it was.
    constexpr void SetXMin(float value) {
        const float xmax = XMax();
        x = value;
        width = xmax - x;
    }
    constexpr void SetYMin(float value) {
        const float ymax = YMax();
        y = value;
        height = ymax - y;
    }
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }
    constexpr void SetMin(const Vector2& min) {
        SetXMin(min.x);
        SetYMin(min.y);
    }
    constexpr void SetMax(const Vector2& max) {
        SetXMax(max.x);
        SetYMax(max.y);
    }

    // The min edges are inside, the max edges outside, so rectangles that tile a plane never share a
    // point. With allowInverse a negative width or height is accepted; the (x, y) edges stay the
    // inclusive ones.
    bool Contains(const Vector2& point, bool allowInverse = false) const;
    // Strict overlap: rectangles that only touch do not overlap. With allowInverse, inverted
    // rectangles are first made regular.
    bool Overlaps(const Rect& other, bool allowInverse = false) const;

    // Normalised (0..1, clamped) coordinates inside the rectangle to a point, and back.
    static Vector2 NormalizedToPoint(const Rect& rectangle, const Vector2& normalizedRectCoordinates);
    static Vector2 PointToNormalized(const Rect& rectangle, const Vector2& point);

    friend constexpr bool operator==(const Rect& a, const Rect& b) = default;
};

// An integer rectangle, for grids and pixel areas. Unlike Rect, XMin and friends are the smaller and
// larger edges, so a negative size is never an empty area. Min edges are inside, max edges outside.
struct RectInt {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
        : x(x), y(y), width(width), height(height) {}
    constexpr RectInt(const Vector2Int& position, const Vector2Int& size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr Vector2Int Position() const { return {x, y}; }
    constexpr Vector2Int Size() const { return {width, height}; }
    constexpr Vector2 Center() const {
        return {static_cast<float>(x) + static_cast<float>(width) * 0.5f,
                static_cast<float>(y) + static_cast<float>(height) * 0.5f};
    }
    constexpr std::int32_t XMin() const { return Mathf::Min(x, x + width); }
    constexpr std::int32_t YMin() const { return Mathf::Min(y, y + height); }
    constexpr std::int32_t XMax() const { return Mathf::Max(x, x + width); }
    constexpr std::int32_t YMax() const { return Mathf::Max(y, y + height); }

    constexpr bool Contains(const Vector2Int& p) const {
        return p.x >= XMin() && p.y >= YMin() && p.x < XMax() && p.y < YMax();
    }
    constexpr bool Overlaps(const RectInt& other) const {
        return other.XMin() < XMax() && other.XMax() > XMin() && other.YMin() < YMax() &&
               other.YMax() > YMin();
    }

    friend constexpr bool operator==(const RectInt& a, const RectInt& b) = default;
};

} // namespace engine
