/*
 * Builds a flat sector, either solid with a centre point or as a ring between two arcs. The
 * single-value setters limit and compare their input before they redraw, while Set takes all three
 * values at once. VerticesLength, IndicesLength and Draw all rest on ArcPoints and IsSolid, so a
 * change to the layout has to be made in all three together, or Draw would write past the buffers
 * or leave part of them unfilled.
 */
#include "orvane/FX/Shapes/ConeShape.h"

#include "engine/core/Transform.h"
#include "orvane/Extenders/SingleExtender.h"
#include "orvane/FX/Shapes/DirectionLineUtils.h"
#include "orvane/FX/Shapes/ShapeMath.h"

#include <cmath>

namespace orvane {

using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_TYPE(ConeShape)

void ConeShape::DeclareFields(engine::FieldSet<ConeShape>& fields) {
    fields.Add("_radius", &ConeShape::_radius)
        .Add("_innerRadius", &ConeShape::_innerRadius)
        .Add("_angle", &ConeShape::_angle)
        .Add("_drawDirection", &ConeShape::_drawDirection)
        .Add("_directionLineRenderer", &ConeShape::_directionLineRenderer);
}

void ConeShape::Awake() {
    Shape::Awake();
    // Replaces the stored reference by the line found under this object, or by null when it has
    // none.
    _directionLineRenderer = DirectionLineUtils::FindDirectionLine(transform());
}

void ConeShape::SetRadius(float radius) {
    // Limited before the comparison, so the check and the stored field both see the limited value.
    radius = SingleExtender::RangeMin(radius, 0.01f);
    if (!shape_math::Differs(radius, _radius)) return;
    _radius = radius;
    Redraw();
    UpdateDirectionLine();
}

void ConeShape::SetInnerRadius(float innerRadius) {
    innerRadius = SingleExtender::RangeMin(innerRadius, 0.f);
    if (!shape_math::Differs(innerRadius, _innerRadius)) return;
    _innerRadius = innerRadius;
    Redraw();
    UpdateDirectionLine();
}

void ConeShape::SetAngle(float degrees) {
    degrees = SingleExtender::Range(degrees, 0.f, 360.f);
    if (!shape_math::Differs(degrees, _angle)) return;
    _angle = degrees;
    // The direction line is left alone, as its ends depend on the two radii and not on the angle.
    Redraw();
}

void ConeShape::SetDrawDirection(bool draw) {
    _drawDirection = draw;
    UpdateDirectionLine();
}

void ConeShape::Set(float radius, float innerRadius, float angle) {
    auto replace = [](float value, float& field) {
        // NaN means "keep the current value": Set(NaN, 1, NaN) changes the inner radius alone.
        if (!std::isnan(value) && std::fabs(value - field) > 0.000001f) field = value;
    };
    replace(radius, _radius);
    replace(innerRadius, _innerRadius);
    replace(angle, _angle);
    Redraw();
    UpdateDirectionLine();
}

int ConeShape::ArcPoints() const {
    // Radius 4 and 90 degrees give an arc of 6.283, so 32 points. The minimum of 2 also keeps the
    // division by m - 1 in Draw from being by zero.
    return shape_math::PointsAlong(_radius * shape_math::TwoPi * _angle / 360.f, VerticesMaxDistance, 2);
}

int ConeShape::VerticesLength() const {
    const int m = ArcPoints();
    return IsSolid() ? m + 1 : 2 * m;
}

int ConeShape::IndicesLength() const {
    const int m = ArcPoints();
    // With m = 32, a solid sector has 33 vertices and 93 indices, a ring 64 and 186.
    return IsSolid() ? 3 * (m + 1) - 6 : 6 * m - 6;
}

void ConeShape::Draw(std::vector<Vector3>& vertices, std::vector<std::vector<Vector3>>& borders,
                     std::vector<Vector2>& uvs, std::vector<int>& indices) {
    const int m = ArcPoints();
    const engine::Quaternion q = OutlineInverseRotation();
    auto uvOf = [](const Vector3& d) { return Vector2(d.x * 0.5f + 0.5f, d.z * 0.5f + 0.5f); };
    auto angleAt = [&](int i) {
        // Dividing by m - 1 puts a point on both edges, centred on zero: 90 degrees run from -45
        // to 45.
        return _angle / static_cast<float>(m - 1) * static_cast<float>(i) - _angle * 0.5f;
    };
    std::size_t out = 0;
    if (IsSolid()) {
        vertices[0] = Vector3::Zero();
        borders[0][0] = Vector3::Zero();
        uvs[0] = Vector2::Zero();
        for (int i = 0; i < m; ++i) {
            const Vector3 d = shape_math::Direction(angleAt(i));
            const auto at = static_cast<std::size_t>(i + 1);
            vertices[at] = d * _radius;
            borders[0][at] = q * vertices[at];
            uvs[at] = uvOf(d);
        }
        // For m = 3 the triangles are 2, 0, 1 and 3, 0, 2.
        for (int j = 2; j <= m; ++j) {
            indices[out++] = j;
            indices[out++] = 0;
            indices[out++] = j - 1;
        }
        return;
    }
    const int v = 2 * m;
    for (int i = 0; i < m; ++i) {
        const Vector3 d = shape_math::Direction(angleAt(i));
        const auto outer = static_cast<std::size_t>(i);
        // The inner arc is numbered backwards, so the border runs out along one arc and back along
        // the other without crossing the ring. For m = 3, outer points 0, 1, 2 face inner points
        // 5, 4, 3.
        const auto inner = static_cast<std::size_t>(v - 1 - i);
        vertices[outer] = d * _radius;
        vertices[inner] = d * _innerRadius;
        borders[0][outer] = q * vertices[outer];
        borders[0][inner] = q * vertices[inner];
        uvs[outer] = uvOf(d);
        uvs[inner] = uvOf(d);
    }
    // Each step fills the four-cornered piece between two neighbouring rays with two triangles;
    // for m = 3, step 0 gives 0, 1, 5 and 1, 4, 5.
    for (int s = 0; s <= m - 2; ++s) {
        const int o = s + 1;
        const int p = v - 2 - s;
        indices[out++] = o - 1;
        indices[out++] = o;
        indices[out++] = p + 1;
        indices[out++] = o;
        indices[out++] = p;
        indices[out++] = p + 1;
    }
}

void ConeShape::UpdateDirectionLine() {
    const Vector3 up = transform()->Up();
    // The line reaches 0.5 beyond both radii: with radii 0 and 4 it runs from -0.5 to 4.5 along
    // up.
    DirectionLineUtils::Update(*this, _drawDirection, _directionLineRenderer, up * (_innerRadius - 0.5f),
                               up * (_radius + 0.5f));
}

} // namespace orvane
