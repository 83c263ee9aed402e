#pragma once

#include "orvane/FX/Shapes/Shape.h"

namespace orvane {

// A disc: a fan of triangles round its first point, outlined by one line.
class CircleShape : public Shape {
    ENGINE_OBJECT(CircleShape, orvane::Shape)
public:
    static constexpr float VerticesMaxDistance = 0.2f;

    CircleShape() = default;
    static void DeclareFields(engine::FieldSet<CircleShape>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    // n = max(3, ceil(radius x 2pi / 0.2)) points; 3n - 6 indices.
    int VerticesLength() const override;
    int IndicesLength() const override { return 3 * VerticesLength() - 6; }

protected:
    void Draw(std::vector<engine::Vector3>& vertices, std::vector<std::vector<engine::Vector3>>& borders,
              std::vector<engine::Vector2>& uvs, std::vector<int>& indices) override;

private:
    float _radius = 1.f;
};

} // namespace orvane
