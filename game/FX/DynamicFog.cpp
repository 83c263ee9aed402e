/*
 * Builds a grid mesh in Awake and gives its vertices new heights on each Update. GridPosition
 * supplies the flat shape to both steps, so every frame starts from the rest position and
 * displacements do not pile up. Vertices are stored row by row, and the index r * VertexCountX + c
 * must stay the same in the vertex loops and the triangle list.
 */
#include "game/FX/DynamicFog.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/FX/DynamicFogHeightModifier.h"
#include "orvane/Extenders/SceneObjectExtender.h"

namespace game {

ENGINE_REGISTER_TYPE(DynamicFog)

void DynamicFog::DeclareFields(engine::FieldSet<DynamicFog>& fields) {
    fields.Add("_waveAmplitude", &DynamicFog::_waveAmplitude).Add("_waveSpeed", &DynamicFog::_waveSpeed);
}

engine::Vector3 DynamicFog::GridPosition(int row, int column) {
    // Cells are 48 / 20 = 2.4 units wide, so column 0 lies at -24, column 10 at 0 and column 20 at
    // 24.
    return {static_cast<float>(column) * (PlaneSizeX / SubdivisionsX) - PlaneSizeX / 2.f, 0.f,
            static_cast<float>(row) * (PlaneSizeZ / SubdivisionsZ) - PlaneSizeZ / 2.f};
}

void DynamicFog::Awake() {
    _meshFilter = orvane::SceneObjectExtender::GetOrAddComponent<engine::MeshFilter>(sceneObject());
    CreateMesh();
}

void DynamicFog::CreateMesh() {
    _vertices.assign(static_cast<std::size_t>(VertexCountX * VertexCountZ), engine::Vector3::Zero());
    _normals.assign(_vertices.size(), engine::Vector3::Up());
    for (int r = 0; r < VertexCountZ; ++r)
        for (int c = 0; c < VertexCountX; ++c)
            _vertices[static_cast<std::size_t>(r * VertexCountX + c)] = GridPosition(r, c);

    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(SubdivisionsX * SubdivisionsZ * 6));
    const auto v = [](int r, int c) { return r * VertexCountX + c; };
    for (int r = 0; r < SubdivisionsZ; ++r) {
        for (int c = 0; c < SubdivisionsX; ++c) {
            // The cell's two triangles share the diagonal from (r + 1, c) to (r, c + 1) and wind
            // the same way, so both face the same side.
            triangles.insert(triangles.end(), {v(r, c), v(r + 1, c), v(r, c + 1)});
            triangles.insert(triangles.end(), {v(r, c + 1), v(r + 1, c), v(r + 1, c + 1)});
        }
    }

    // A repeated call would otherwise leave the earlier run-time mesh behind.
    if (engine::Mesh* old = _mesh.Get()) Destroy(old);
    engine::Mesh* mesh = engine::Asset::Create<engine::Mesh>("DynamicFog");
    mesh->MarkDynamic();
    mesh->SetVertices(_vertices);
    mesh->SetNormals(_normals);
    mesh->SetTriangles(triangles);
    _mesh = mesh;
    if (engine::MeshFilter* filter = _meshFilter.Get()) filter->SetMesh(mesh);
}

void DynamicFog::Update() {
    UpdateMesh();
}

void DynamicFog::UpdateMesh() {
    engine::Mesh* mesh = _mesh.Get();
    if (!mesh) return;
    const engine::Vector3& a = _waveAmplitude;
    const engine::Vector2& s = _waveSpeed;
    const float t = engine::Time::GameTime();
    const engine::Transform* self = transform();
    const float y0 = self->Position().y;
    for (int r = 0; r < VertexCountZ; ++r) {
        for (int c = 0; c < VertexCountX; ++c) {
            const engine::Vector3 w = self->TransformPoint(GridPosition(r, c));
            const float h = a.y * engine::Mathf::PerlinNoise(t * s.x + a.x * w.x, t * s.y + a.z * w.z);
            // Modifiers receive the height relative to the sheet; the object's own world height is
            // added afterwards. The vertex's world y is not used, so the waves stay level even if
            // the object is tilted.
            engine::Vector3 q = DynamicFogHeightModifier::Apply({w.x, h, w.z});
            q.y += y0;
            // The mesh stores vertices in object space, so the world-space result is converted
            // back.
            _vertices[static_cast<std::size_t>(r * VertexCountX + c)] = self->InverseTransformPoint(q);
        }
    }
    // Only positions are uploaded; the normals stay straight up as CreateMesh set them.
    mesh->SetVertices(_vertices);
}

void DynamicFog::OnDestroy() {
    // The sheet's mesh is made at run time: it goes with the sheet instead of living on.
    if (engine::Mesh* mesh = _mesh.Get()) Destroy(mesh);
}

} // namespace game
