#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <optional>
#include <vector>

namespace orvane {

// A flat shape in its object's local XZ plane (the ground): a filled mesh and outline lines. Every
// shape builds its geometry in buffers shared by all shapes, then copies the counts it uses into
// its own mesh and lines, so redrawing allocates nothing once the buffers are big enough (they
// grow for a shape that needs more). Shapes redraw when created and when a property changes.
class Shape : public engine::Behaviour {
    ENGINE_OBJECT(Shape, engine::Behaviour)
public:
    static constexpr int MaxVertices = 1024;
    static constexpr float AltitudeShift = 0.01f;
    static constexpr const char* DirectionLine = "DirectionLine";

    static void DeclareFields(engine::FieldSet<Shape>& fields);

    // The shared buffers: at least 1024 vertices and UVs, 4096 indices, 16 outlines of 256 points.
    static std::vector<engine::Vector3>& Vertices();
    static std::vector<std::vector<engine::Vector3>>& Borders();
    static std::vector<engine::Vector2>& UVs();
    static std::vector<int>& Indices();

    virtual int VerticesLength() const = 0;
    virtual int IndicesLength() const = 0;
    virtual int BordersLengthCount() const { return 1; }
    virtual int GetBordersLength(int index) const {
        (void)index;
        return VerticesLength();
    }

    // The fill material's colour; none without a fill.
    std::optional<engine::Color> FillColor();
    void SetFillColor(std::optional<engine::Color> color);
    // The first outline's material colour; none without outlines. Writing sets the start and end
    // colours of every outline, not their materials.
    std::optional<engine::Color> OutlineColor();
    void SetOutlineColor(std::optional<engine::Color> color);
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width);
    // Turns points of the shape's plane into the outlines' own space.
    engine::Quaternion OutlineInverseRotation() const;

    engine::Mesh* mesh() const { return _mesh.Get(); }

protected:
    Shape() = default;

    void Awake() override;
    void OnDestroy() override;
    void Redraw();
    virtual void Draw(std::vector<engine::Vector3>& vertices,
                      std::vector<std::vector<engine::Vector3>>& borders, std::vector<engine::Vector2>& uvs,
                      std::vector<int>& indices) = 0;

    std::vector<engine::Ref<engine::LineRenderer>> _lineRenderers;

private:
    void EnsureBuffers();

    float _outlineWidth = 0.15f;
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::Mesh> _mesh;
    bool _hasFill = false;
    bool _hasOutline = false;
};

} // namespace orvane
