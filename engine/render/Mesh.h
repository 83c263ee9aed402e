#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <span>
#include <vector>

namespace engine {

enum class MeshTopology { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };

template <>
struct EnumNames<MeshTopology> {
    static constexpr std::array<std::pair<MeshTopology, std::string_view>, 5> values{{
        {MeshTopology::Triangles, "Triangles"},
        {MeshTopology::Quads, "Quads"},
        {MeshTopology::Lines, "Lines"},
        {MeshTopology::LineStrip, "LineStrip"},
        {MeshTopology::Points, "Points"},
    }};
};

// A mesh, as state: vertices with normals and texture coordinates, one index list per sub-mesh
// and its bounds. Indices must refer to existing vertices; setting ones that do not raises.
class Mesh final : public Asset {
    ENGINE_OBJECT(Mesh, Asset)
public:
    Mesh() = default;
    static void DeclareFields(FieldSet<Mesh>& fields);

    // Empties the mesh (vertices, attributes, indices and bounds).
    void Clear();

    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<Vector3>& vertices() const { return _vertices; }
    void SetVertices(std::span<const Vector3> vertices);
    // The slice [start, start + length) of the given array.
    void SetVertices(std::span<const Vector3> vertices, int start, int length);
    const std::vector<Vector3>& normals() const { return _normals; }
    void SetNormals(std::span<const Vector3> normals);
    // Channel 0 only: the first texture coordinates.
    const std::vector<Vector2>& uv() const { return _uv; }
    void SetUVs(int channel, std::span<const Vector2> uvs);
    void SetUVs(int channel, std::span<const Vector2> uvs, int start, int length);

    int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    void SetSubMeshCount(int count);
    MeshTopology GetTopology(int submesh) const;
    const std::vector<int>& GetIndices(int submesh) const;
    // The triangles of every sub-mesh, one after another.
    std::vector<int> triangles() const;
    void SetTriangles(std::span<const int> triangles, int submesh = 0, bool calculateBounds = true,
                      int baseVertex = 0);
    void SetIndices(std::span<const int> indices, MeshTopology topology, int submesh = 0,
                    bool calculateBounds = true, int baseVertex = 0);
    void SetIndices(std::span<const int> indices, int start, int length, MeshTopology topology,
                    int submesh = 0, bool calculateBounds = true, int baseVertex = 0);

    Bounds bounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }
    void RecalculateBounds();
    // Each vertex's normal: the normalised sum of the area-weighted normals of its triangles,
    // cross(b - a, c - a) for a triangle (a, b, c).
    void RecalculateNormals();
    void MarkDynamic() { _dynamic = true; }
    bool IsDynamic() const { return _dynamic; }

private:
    struct SubMesh {
        MeshTopology topology = MeshTopology::Triangles;
        std::vector<int> indices;
        static void DeclareFields(FieldSet<SubMesh>& fields);
    };
    template <class T>
    static std::span<const T> Slice(std::span<const T> values, int start, int length);

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<SubMesh> _subMeshes{SubMesh{}};
    Bounds _bounds;
    bool _dynamic = false;
};

} // namespace engine
