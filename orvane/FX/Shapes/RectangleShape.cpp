/*
 * Draws a rectangle from four corners and two triangles. The size and centring setters skip values
 * that are already current and otherwise call Redraw, while SetDrawDirection goes to the direction
 * line without redrawing the mesh. Draw fills fixed positions, so its buffers need room for four
 * vertices and six indices, as the two length methods report.
 */
#include "orvane/FX/Shapes/RectangleShape.h"

#include "engine/core/Transform.h"
#include "orvane/FX/Shapes/DirectionLineUtils.h"
#include "orvane/FX/Shapes/ShapeMath.h"

namespace orvane {

using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_TYPE(RectangleShape)

void RectangleShape::DeclareFields(engine::FieldSet<RectangleShape>& fields) {
    fields.Add("_length", &RectangleShape::_length)
        .Add("_width", &RectangleShape::_width)
        .Add("_centerOnEdge", &RectangleShape::_centerOnEdge)
        .Add("_drawDirection", &RectangleShape::_drawDirection)
        .Add("_directionLineRenderer", &RectangleShape::_directionLineRenderer);
}

void RectangleShape::SetLength(float length) {
    if (!shape_math::Differs(length, _length)) return;
    _length = length;
    Redraw();
}

void RectangleShape::SetWidth(float width) {
    if (!shape_math::Differs(width, _width)) return;
    _width = width;
    Redraw();
}

void RectangleShape::SetCenterOnEdge(bool centerOnEdge) {
    if (centerOnEdge == _centerOnEdge) return;
    _centerOnEdge = centerOnEdge;
    Redraw();
}

void RectangleShape::SetDrawDirection(bool draw) {
    _drawDirection = draw;
    UpdateDirectionLine();
}

void RectangleShape::Set(float length, float width) {
    // One differing value is enough to store both and redraw once, where SetLength followed by
    // SetWidth could redraw twice.
    if (!shape_math::Differs(length, _length) && !shape_math::Differs(width, _width)) return;
    _length = length;
    _width = width;
    Redraw();
}

void RectangleShape::Set(float length, float width, bool centerOnEdge) {
    // Stored before the call, so a redraw made there already uses the new centring.
    _centerOnEdge = centerOnEdge;
    Set(length, width);
}

void RectangleShape::Draw(std::vector<Vector3>& vertices, std::vector<std::vector<Vector3>>& borders,
                          std::vector<Vector2>& uvs, std::vector<int>& indices) {
    const float hl = _length * 0.5f;
    const float hw = _width * 0.5f;
    // Moves the rectangle forward by half its length: a length of 4 covers -2 to 2 when centred
    // and 0 to 4 when starting at the edge.
    const Vector3 shift = _centerOnEdge ? Vector3::Forward() * hl : Vector3::Zero();
    vertices[0] = Vector3(hw, 0.f, -hl) + shift;
    vertices[1] = Vector3(-hw, 0.f, -hl) + shift;
    vertices[2] = Vector3(-hw, 0.f, hl) + shift;
    vertices[3] = Vector3(hw, 0.f, hl) + shift;
    for (std::size_t i = 0; i < 4; ++i)
        borders[0][i] = Vector3(vertices[i].x, vertices[i].z, 0.f);
    // The texture spans the whole rectangle once, u growing with x and v with z, whatever the size
    // or shift.
    uvs[0] = Vector2(1.f, 0.f);
    uvs[1] = Vector2(0.f, 0.f);
    uvs[2] = Vector2(0.f, 1.f);
    uvs[3] = Vector2(1.f, 1.f);
    // The triangles share the diagonal between corners 0 and 2 and turn the same way, so both face
    // the same side.
    const int triangles[] = {1, 2, 0, 2, 3, 0};
    for (std::size_t i = 0; i < 6; ++i)
        indices[i] = triangles[i];
}

void RectangleShape::UpdateDirectionLine() {
    // Runs from zero to the full length along up, 4 units by default, whether or not the rectangle
    // is centred.
    DirectionLineUtils::Update(*this, _drawDirection, _directionLineRenderer, Vector3::Zero(),
                               transform()->Up() * _length);
}

} // namespace orvane
