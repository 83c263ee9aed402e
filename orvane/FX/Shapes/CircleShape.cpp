/*
 * Spreads points evenly round a circle in the XZ plane and joins them into a triangle fan. Draw
 * writes by index without growing the buffers, so they must already hold VerticesLength and
 * IndicesLength entries, with at least one border line.
 */
#include "orvane/FX/Shapes/CircleShape.h"

#include "orvane/FX/Shapes/ShapeMath.h"

#include <cmath>

namespace orvane {

using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_TYPE(CircleShape)

void CircleShape::DeclareFields(engine::FieldSet<CircleShape>& fields) {
    fields.Add("_radius", &CircleShape::_radius);
}

void CircleShape::SetRadius(float radius) {
    if (!shape_math::Differs(radius, _radius)) return;
    _radius = radius;
    Redraw();
}

int CircleShape::VerticesLength() const {
    // Radius 1 gives 6.283 / 0.2 = 31.4, so 32 points and 90 indices; the minimum of 3 still makes
    // one triangle.
    return shape_math::PointsAlong(_radius * shape_math::TwoPi, VerticesMaxDistance, 3);
}

void CircleShape::Draw(std::vector<Vector3>& vertices, std::vector<std::vector<Vector3>>& borders,
                       std::vector<Vector2>& uvs, std::vector<int>& indices) {
    const int n = VerticesLength();
    const engine::Quaternion q = OutlineInverseRotation();
    for (int i = 0; i < n; ++i) {
        const float a = shape_math::TwoPi / static_cast<float>(n) * static_cast<float>(i);
        const auto at = static_cast<std::size_t>(i);
        vertices[at] = Vector3(std::cos(a) * _radius, 0.f, std::sin(a) * _radius);
        borders[0][at] = q * vertices[at];
        uvs[at] = Vector2(std::cos(a) * 0.5f + 0.5f, std::sin(a) * 0.5f + 0.5f);
    }
    std::size_t out = 0;
    // For n = 4 the triangles are 0, 2, 1 and 0, 3, 2.
    for (int k = 1; k <= n - 2; ++k) {
        indices[out++] = 0;
        indices[out++] = k + 1;
        indices[out++] = k;
    }
}

} // namespace orvane
