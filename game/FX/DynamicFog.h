#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <vector>

namespace game {

// A fog sheet: a 48 × 48 grid of 20 × 20 cells, centred on its object, whose vertices rise and
// fall with drifting Perlin noise and dip under every enabled DynamicFogHeightModifier. The noise
// is sampled at the vertices' world x and z, so a sheet that moves keeps its waves in place.
class DynamicFog : public engine::Behaviour {
    ENGINE_OBJECT(DynamicFog, engine::Behaviour)
public:
    static constexpr int SubdivisionsX = 20;
    static constexpr int SubdivisionsZ = 20;
    static constexpr float PlaneSizeX = 48.f;
    static constexpr float PlaneSizeZ = 48.f;
    static constexpr int VertexCountX = SubdivisionsX + 1;
    static constexpr int VertexCountZ = SubdivisionsZ + 1;

    DynamicFog() = default;
    static void DeclareFields(engine::FieldSet<DynamicFog>& fields);

    // Builds the flat grid (every normal up) and gives it to the mesh filter.
    void CreateMesh();
    // Moves every vertex to the noise height at the current game time, dents included.
    void UpdateMesh();

    engine::Mesh* mesh() const { return _mesh.Get(); }
    // The flat grid position of vertex (row, column), in the object's space.
    static engine::Vector3 GridPosition(int row, int column);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::MeshFilter> _meshFilter;
    engine::Ref<engine::Mesh> _mesh;
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector3> _normals;
    // x and z: the noise frequencies along world x and z; y: the height amplitude.
    engine::Vector3 _waveAmplitude{0.05f, 1.f, 0.05f};
    // The noise's drift per second along its two axes.
    engine::Vector2 _waveSpeed{1.f, 1.f};
};

} // namespace game
