#pragma once

#include "orvane/FX/Shapes/Shape.h"

namespace orvane {

// A circular sector (inner radius below 0.1) or an annular sector round the forward axis, with
// an optional direction line along the shape's up.
class ConeShape : public Shape {
    ENGINE_OBJECT(ConeShape, orvane::Shape)
public:
    static constexpr float VerticesMaxDistance = 0.2f;

    ConeShape() = default;
    static void DeclareFields(engine::FieldSet<ConeShape>& fields);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float InnerRadius() const { return _innerRadius; }
    void SetInnerRadius(float innerRadius);
    float Angle() const { return _angle; }
    void SetAngle(float degrees);
    bool DrawDirection() const { return _drawDirection; }
    void SetDrawDirection(bool draw);
    // Each value that is a number and differs replaces the current one, without limits; then it
    // always redraws.
    void Set(float radius, float innerRadius, float angle);

    // m = max(2, ceil(radius x 2pi x angle / 360 / 0.2)) arc points: m + 1 vertices when solid, 2m
    // when annular.
    int VerticesLength() const override;
    int IndicesLength() const override;
    engine::LineRenderer* DirectionLineRenderer() const { return _directionLineRenderer.Get(); }

protected:
    void Awake() override;
    void Draw(std::vector<engine::Vector3>& vertices, std::vector<std::vector<engine::Vector3>>& borders,
              std::vector<engine::Vector2>& uvs, std::vector<int>& indices) override;

private:
    bool IsSolid() const { return _innerRadius < 0.1f; }
    int ArcPoints() const;
    void UpdateDirectionLine();

    float _radius = 4.f;
    float _innerRadius = 0.f;
    float _angle = 90.f;
    bool _drawDirection = false;
    engine::Ref<engine::LineRenderer> _directionLineRenderer;
};

} // namespace orvane
