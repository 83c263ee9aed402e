#pragma once

#include "orvane/FX/Shapes/Shape.h"

namespace orvane {

// A rectangle of a length along the forward axis and a width across it, centred on its origin or
// starting at it (centerOnEdge), with an optional direction line along the shape's up.
class RectangleShape : public Shape {
    ENGINE_OBJECT(RectangleShape, orvane::Shape)
public:
    RectangleShape() = default;
    static void DeclareFields(engine::FieldSet<RectangleShape>& fields);

    float Length() const { return _length; }
    void SetLength(float length);
    float Width() const { return _width; }
    void SetWidth(float width);
    bool CenterOnEdge() const { return _centerOnEdge; }
    void SetCenterOnEdge(bool centerOnEdge);
    bool DrawDirection() const { return _drawDirection; }
    void SetDrawDirection(bool draw);
    // Nothing when both values are (about) the current ones.
    void Set(float length, float width);
    // Stores centerOnEdge, then Set(length, width): a change of centerOnEdge alone is not drawn.
    void Set(float length, float width, bool centerOnEdge);

    int VerticesLength() const override { return 4; }
    int IndicesLength() const override { return 6; }
    engine::LineRenderer* DirectionLineRenderer() const { return _directionLineRenderer.Get(); }

protected:
    void Draw(std::vector<engine::Vector3>& vertices, std::vector<std::vector<engine::Vector3>>& borders,
              std::vector<engine::Vector2>& uvs, std::vector<int>& indices) override;

private:
    void UpdateDirectionLine();

    float _length = 4.f;
    float _width = 1.f;
    bool _centerOnEdge = false;
    bool _drawDirection = false;
    engine::Ref<engine::LineRenderer> _directionLineRenderer;
};

} // namespace orvane
