/*
 * Builds a flat ring as k segments of three vertices each: outer edge, inner edge, and an outer
 * point half a step further on. The setters store a changed value and call the base Redraw, which
 * sizes the shared buffers from the length overrides and then calls Draw. Draw writes by plain
 * indexing, so its loops and those lengths must keep giving the same counts.
 */
#include "orvane/FX/Shapes/RingShape.h"

#include "orvane/Extenders/SingleExtender.h"
#include "orvane/FX/Shapes/ShapeMath.h"

#include <cmath>

namespace orvane {

using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_TYPE(RingShape)

void RingShape::DeclareFields(engine::FieldSet<RingShape>& fields) {
    fields.Add("_radius", &RingShape::_radius).Add("_width", &RingShape::_width);
}

void RingShape::SetRadius(float radius) {
    // Limiting comes before comparing, so asking for 20 when the radius is already 16 causes no
    // redraw.
    radius = SingleExtender::Range(radius, 0.01f, 16.f);
    if (!shape_math::Differs(radius, _radius)) return;
    _radius = radius;
    Redraw();
}

void RingShape::SetWidth(float width) {
    width = SingleExtender::RangeMin(width, 0.01f);
    if (!shape_math::Differs(width, _width)) return;
    _width = width;
    Redraw();
}

void RingShape::Set(float radius, float width) {
    if (!shape_math::Differs(radius, _radius) && !shape_math::Differs(width, _width)) return;
    _radius = SingleExtender::Range(radius, 0.f, 16.f);
    _width = width;
    Redraw();
}

int RingShape::Segments() const {
    return shape_math::PointsAlong((_radius + _width * 0.5f) * shape_math::TwoPi, VerticesMaxDistance, 3);
}

int RingShape::VerticesLength() const {
    return 3 * Segments() + 2;
}

// The inner line has one point per segment, the outer line two because it also passes through the
// half-step points. The seam pair is left out, as the lines are set to loop.
int RingShape::GetBordersLength(int index) const {
    const int inner = (VerticesLength() - 2) / 3;
    return index == 0 ? inner : 2 * inner;
}

void RingShape::Draw(std::vector<Vector3>& vertices, std::vector<std::vector<Vector3>>& borders,
                     std::vector<Vector2>& uvs, std::vector<int>& indices) {
    const int k = Segments();
    const float outer = OuterRadius();
    const float inner = InnerRadius();
    const engine::Quaternion q = OutlineInverseRotation();
    const float step = shape_math::TwoPi / static_cast<float>(k);
    for (int j = 0; j < k; ++j) {
        const float a = step * static_cast<float>(j);
        const float b = step * (static_cast<float>(j) + 0.5f);
        const Vector3 da(std::cos(a), 0.f, std::sin(a));
        const Vector3 db(std::cos(b), 0.f, std::sin(b));
        const auto g = static_cast<std::size_t>(3 * j);
        vertices[g] = da * outer;
        vertices[g + 1] = da * inner;
        vertices[g + 2] = db * outer;
        const auto at = static_cast<std::size_t>(j);
        // The outline points go through q because the line objects are turned relative to the
        // shape, while the mesh vertices stay in the shape's own plane.
        borders[0][at] = q * vertices[g + 1];
        borders[1][2 * at] = q * vertices[g];
        borders[1][2 * at + 1] = q * vertices[g + 2];
        const float u = static_cast<float>(j) / static_cast<float>(k);
        uvs[g] = Vector2(u, 1.f);
        uvs[g + 1] = Vector2(u, 0.f);
        uvs[g + 2] = Vector2((static_cast<float>(j) + 0.5f) / static_cast<float>(k), 1.f);
    }
    // The first outer and inner points are repeated with u = 1. If the last segment reused
    // vertices 0 and 1, its u would run back to 0 across that one segment.
    const auto seam = static_cast<std::size_t>(3 * k);
    vertices[seam] = vertices[0];
    vertices[seam + 1] = vertices[1];
    uvs[seam] = Vector2(1.f, 1.f);
    uvs[seam + 1] = Vector2(1.f, 0.f);
    std::size_t out = 0;
    for (int j = 0; j < k; ++j) {
        const int g = 3 * j;
        // Three triangles fan out from the half-step point g + 2 to this segment's edge pair and
        // the next one. In the last segment g + 3 and g + 4 are the seam pair: with k = 3, g is 6
        // and they are 9 and 10.
        const int triangles[] = {g + 2, g, g + 1, g + 2, g + 1, g + 4, g + 2, g + 4, g + 3};
        for (int index : triangles)
            indices[out++] = index;
    }
}

} // namespace orvane
