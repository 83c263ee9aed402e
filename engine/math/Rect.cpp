/*
 * Tests points and rectangles against a rectangle and maps between points and 0..1 coordinates;
 * with allowInverse, Contains picks its comparisons by the sign of each size, while Overlaps sorts
 * the edges first.
 */
#include "engine/math/Rect.h"

namespace engine {

namespace {

// Inside [edge, edge + size) for a positive size, (edge + size, edge] for a negative one.
bool WithinSpan(float value, float edge, float size) {
    // A zero size gives an empty span, so not even the edge is inside.
    return size >= 0.0f ? value >= edge && value < edge + size : value <= edge && value > edge + size;
}

// An x of 5 with width -3 has edges 5 and 2, and becomes x = 2 with width 3.
Rect Regular(const Rect& r) {
    return Rect::MinMaxRect(Mathf::Min(r.XMin(), r.XMax()), Mathf::Min(r.YMin(), r.YMax()),
                            Mathf::Max(r.XMin(), r.XMax()), Mathf::Max(r.YMin(), r.YMax()));
}

} // namespace

bool Rect::Contains(const Vector2& point, bool allowInverse) const {
    // A negative size puts the max edge below the min edge, so no point passes.
    if (!allowInverse) return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
    return WithinSpan(point.x, x, width) && WithinSpan(point.y, y, height);
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect a = allowInverse ? Regular(*this) : *this;
    const Rect b = allowInverse ? Regular(other) : other;
    return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
}

Vector2 Rect::NormalizedToPoint(const Rect& rectangle, const Vector2& normalizedRectCoordinates) {
    // With x edges 10 and 30, a coordinate of 0.25 gives 15.
    return {Mathf::Lerp(rectangle.XMin(), rectangle.XMax(), normalizedRectCoordinates.x),
            Mathf::Lerp(rectangle.YMin(), rectangle.YMax(), normalizedRectCoordinates.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rectangle, const Vector2& point) {
    return {Mathf::InverseLerp(rectangle.XMin(), rectangle.XMax(), point.x),
            Mathf::InverseLerp(rectangle.YMin(), rectangle.YMax(), point.y)};
}

} // namespace engine
