/*
 * Runs the drawing cycle common to the flat shapes. Awake prepares the renderers and notes whether
 * there is a fill and an outline; Redraw then grows the shared buffers, lets the derived class
 * fill them through Draw, and copies the used front part into this shape's mesh and lines. The
 * buffers hold one shape's geometry only until the next Redraw, and what lies past the current
 * counts may be left from another shape. The colour and width setters change renderers directly
 * and need no redraw.
 */
#include "orvane/FX/Shapes/Shape.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace orvane {

using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_TYPE(Shape)

void Shape::DeclareFields(engine::FieldSet<Shape>& fields) {
    // The mesh and the two flags are not listed, since Awake works them out again.
    fields.Add("_outlineWidth", &Shape::_outlineWidth)
        .Add("_meshFilter", &Shape::_meshFilter)
        .Add("_meshRenderer", &Shape::_meshRenderer)
        .Add("_lineRenderers", &Shape::_lineRenderers);
}

// The buffer is made on first use and handed out by reference. Growing it may move its elements,
// so a pointer to an element must not be kept across EnsureBuffers.
std::vector<Vector3>& Shape::Vertices() {
    static std::vector<Vector3> buffer(MaxVertices);
    return buffer;
}

std::vector<std::vector<Vector3>>& Shape::Borders() {
    static std::vector<std::vector<Vector3>> buffer(16, std::vector<Vector3>(256));
    return buffer;
}

std::vector<Vector2>& Shape::UVs() {
    static std::vector<Vector2> buffer(MaxVertices);
    return buffer;
}

std::vector<int>& Shape::Indices() {
    static std::vector<int> buffer(4 * MaxVertices);
    return buffer;
}

// Sizes only ever go up here. A ring of radius 16 and width 2 needs 535 segments: 1607 vertices,
// 4815 indices and 1070 outer points, each more than the starting sizes.
void Shape::EnsureBuffers() {
    // A shape bigger than the buffers widens them once instead of writing past their end.
    const auto vertices = static_cast<std::size_t>(std::max(0, VerticesLength()));
    if (Vertices().size() < vertices) Vertices().resize(vertices);
    if (UVs().size() < vertices) UVs().resize(vertices);
    const auto indices = static_cast<std::size_t>(std::max(0, IndicesLength()));
    if (Indices().size() < indices) Indices().resize(indices);
    auto& borders = Borders();
    const auto lines = static_cast<std::size_t>(std::max(0, BordersLengthCount()));
    if (borders.size() < lines) borders.resize(lines, std::vector<Vector3>(256));
    for (std::size_t i = 0; i < lines; ++i) {
        const auto points = static_cast<std::size_t>(std::max(0, GetBordersLength(static_cast<int>(i))));
        if (borders[i].size() < points) borders[i].resize(points);
    }
}

// A fill needs both the mesh filter and the mesh renderer. The two flags are set here alone, so a
// Redraw before Awake fills the buffers but shows nothing.
void Shape::Awake() {
    _hasFill = _meshFilter && _meshRenderer;
    _hasOutline = !_lineRenderers.empty();
    if (_hasFill) {
        engine::MeshRenderer* fill = _meshRenderer.Get();
        fill->SetLightProbeUsage(engine::LightProbeUsage::Off);
        fill->SetReflectionProbeUsage(engine::ReflectionProbeUsage::Off);
        fill->SetShadowCastingMode(engine::ShadowCastingMode::Off);
        fill->SetReceiveShadows(false);
        // Each shape gets a mesh of its own, because the shared buffers are overwritten by the
        // next shape that draws.
        if (!_mesh) _mesh = engine::Asset::Create<engine::Mesh>(Name() + " Shape");
    }
    if (!_hasFill && !_hasOutline) return;
    for (const auto& ref : _lineRenderers) {
        engine::LineRenderer* line = ref.Get();
        if (!line) continue;
        // The quarter turn about X together with the TransformZ alignment lays the line flat on
        // the ground. Points handed to it must first be turned back by OutlineInverseRotation. The
        // small lift keeps the outline out of the fill's plane.
        line->transform()->SetLocalRotation(engine::Quaternion::Euler(90.f, 0.f, 0.f));
        line->transform()->SetLocalPosition(Vector3::Up() * AltitudeShift);
        line->SetLoop(true);
        line->SetUseWorldSpace(false);
        line->SetAlignment(engine::LineAlignment::TransformZ);
        line->SetLightProbeUsage(engine::LightProbeUsage::Off);
        line->SetShadowCastingMode(engine::ShadowCastingMode::Off);
        line->SetReflectionProbeUsage(engine::ReflectionProbeUsage::Off);
        line->SetReceiveShadows(false);
        line->SetWidthMultiplier(_outlineWidth);
    }
    sceneObject()->SetActive(true);
    Redraw();
}

void Shape::OnDestroy() {
    // The mesh was created by this shape, so it is destroyed along with it.
    if (engine::Mesh* own = _mesh.Get()) engine::Object::Destroy(own);
}

// EnsureBuffers must come before Draw, which writes by index without checking sizes.
void Shape::Redraw() {
    EnsureBuffers();
    Draw(Vertices(), Borders(), UVs(), Indices());
    if (_hasFill) {
        // Awake has already made a mesh whenever there is a fill, so this makes a new one only if
        // that mesh has gone since.
        if (!_mesh) _mesh = engine::Asset::Create<engine::Mesh>(Name() + " Shape");
        engine::Mesh* own = _mesh.Get();
        _meshFilter->SetSharedMesh(own);
        if (_meshRenderer->MaterialCount() > 0) {
            // Clearing first keeps old indices from pointing past a shorter vertex list. Vertices
            // are then set before the indices that refer to them, and normals come last since they
            // are worked out from the triangles.
            own->Clear();
            own->SetVertices(Vertices(), 0, VerticesLength());
            own->SetIndices(Indices(), 0, IndicesLength(), engine::MeshTopology::Triangles, 0, true, 0);
            own->SetUVs(0, UVs(), 0, VerticesLength());
            own->RecalculateNormals();
        }
    }
    if (_hasOutline) {
        for (std::size_t i = 0; i < _lineRenderers.size(); ++i) {
            engine::LineRenderer* line = _lineRenderers[i].Get();
            if (!line || line->MaterialCount() == 0) continue;
            if (static_cast<int>(i) >= BordersLengthCount()) {
                // An outline this shape does not draw shows nothing, not another shape's points.
                line->SetPositionCount(0);
                continue;
            }
            // The explicit count matters because the shared line buffer is usually longer than
            // this outline.
            const int count = GetBordersLength(static_cast<int>(i));
            line->SetPositionCount(count);
            line->SetPositions(
                std::span<const Vector3>(Borders()[i].data(), static_cast<std::size_t>(count)));
        }
    }
}

std::optional<engine::Color> Shape::FillColor() {
    if (!_hasFill) return std::nullopt;
    engine::Material* material = _meshRenderer->material();
    return material ? std::optional<engine::Color>(material->color()) : std::nullopt;
}

// An empty colour leaves the material as it is, so the result of another shape's FillColor can be
// passed straight in.
void Shape::SetFillColor(std::optional<engine::Color> color) {
    if (!_hasFill || !color) return;
    if (engine::Material* material = _meshRenderer->material()) material->SetColor(*color);
}

// Only the first line is asked: if it has gone, the result is empty even when other lines remain.
std::optional<engine::Color> Shape::OutlineColor() {
    if (!_hasOutline || !_lineRenderers.front()) return std::nullopt;
    engine::Material* material = _lineRenderers.front()->material();
    return material ? std::optional<engine::Color>(material->color()) : std::nullopt;
}

void Shape::SetOutlineColor(std::optional<engine::Color> color) {
    if (!color) return;
    for (const auto& line : _lineRenderers)
        if (line) {
            line->SetStartColor(*color);
            line->SetEndColor(*color);
        }
}

// The width is stored as well as applied, so a value set before Awake is picked up there.
void Shape::SetOutlineWidth(float width) {
    _outlineWidth = width;
    for (const auto& line : _lineRenderers)
        if (line) line->SetWidthMultiplier(width);
}

// The first line stands for all of them, since Awake gives every line the same rotation. Without a
// first line the points are left unturned.
engine::Quaternion Shape::OutlineInverseRotation() const {
    if (!_hasOutline || !_lineRenderers.front()) return engine::Quaternion::Identity();
    return engine::Quaternion::Inverse(_lineRenderers.front()->transform()->LocalRotation());
}

} // namespace orvane
