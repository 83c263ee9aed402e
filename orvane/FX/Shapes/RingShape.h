#pragma once

#include "orvane/FX/Shapes/Shape.h"

namespace orvane {

// A ring of a width round a radius, outlined inside (line 0) and outside (line 1).
class RingShape : public Shape {
    ENGINE_OBJECT(RingShape, orvane::Shape)
public:
    static constexpr float VerticesMaxDistance = 0.2f;

    RingShape() = default;
    static void DeclareFields(engine::FieldSet<RingShape>& fields);

    float Radius() const { return _radius; }
    // Limited to 0.01 .. 16.
    void SetRadius(float radius);
    float Width() const { return _width; }
    // At least 0.01.
    void SetWidth(float width);
    float InnerRadius() const { return _radius - _width * 0.5f; }
    float OuterRadius() const { return _radius + _width * 0.5f; }
    // Nothing when both are (about) the current values; else the radius is limited to 0 .. 16.
    void Set(float radius, float width);

    // k = max(3, ceil(outer radius x 2pi / 0.2)) segments: 3k + 2 vertices, 9k indices.
    int VerticesLength() const override;
    int IndicesLength() const override { return 9 * Segments(); }
    int BordersLengthCount() const override { return 2; }
    int GetBordersLength(int index) const override;

protected:
    void Draw(std::vector<engine::Vector3>& vertices, std::vector<std::vector<engine::Vector3>>& borders,
              std::vector<engine::Vector2>& uvs, std::vector<int>& indices) override;

private:
    int Segments() const;

    float _radius = 1.f;
    float _width = 0.3f;
};

} // namespace orvane
