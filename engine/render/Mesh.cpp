/*
 * Holds the geometry of a mesh and guards its index lists. Vertices come first: SetIndices checks
 * indices against the vertices present at that moment, and RecalculateNormals later uses the
 * stored indices without checking them again. The overloads that take a range cut it out with
 * Slice and pass it to the full versions, and SetTriangles is SetIndices with a fixed topology.
 * Bounds follow the vertices only when RecalculateBounds runs, by default at the end of
 * SetIndices.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Codec.h"

#include <string>

namespace engine {

ENGINE_REGISTER_TYPE(Mesh)

void Mesh::SubMesh::DeclareFields(FieldSet<SubMesh>& fields) {
    fields.Add("topology", &SubMesh::topology).Add("indices", &SubMesh::indices);
}

void Mesh::DeclareFields(FieldSet<Mesh>& fields) {
    fields.Add("vertices", &Mesh::_vertices)
        .Add("normals", &Mesh::_normals)
        .Add("uv", &Mesh::_uv)
        .Add("subMeshes", &Mesh::_subMeshes)
        .Add("bounds", &Mesh::_bounds);
}

template <class T>
std::span<const T> Mesh::Slice(std::span<const T> values, int start, int length) {
    // The sign checks come before the casts, as a negative int would turn into a huge size_t. With
    // 5 values, start 2 and length 3 pass (5 is not above 5), while length 4 throws. An empty
    // slice at the very end is allowed.
    if (start < 0) throw ArgumentOutOfRangeException("start");
    if (length < 0 || static_cast<std::size_t>(start) + static_cast<std::size_t>(length) > values.size())
        throw ArgumentOutOfRangeException("length");
    return values.subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    // One empty triangle sub-mesh stays, so sub-mesh 0 remains valid for the setters' default
    // argument. The dynamic flag is not reset.
    _subMeshes.assign(1, SubMesh{});
    _bounds = Bounds();
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    // Normals, texture coordinates, indices and bounds stay as they were; the caller brings them
    // into line with the new vertices.
    _vertices.assign(vertices.begin(), vertices.end());
}

void Mesh::SetVertices(std::span<const Vector3> vertices, int start, int length) {
    SetVertices(Slice(vertices, start, length));
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    _normals.assign(normals.begin(), normals.end());
}

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
    if (channel != 0)
        throw ArgumentOutOfRangeException("channel", "Only the first texture coordinates are kept.");
    _uv.assign(uvs.begin(), uvs.end());
}

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs, int start, int length) {
    SetUVs(channel, Slice(uvs, start, length));
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 1) throw ArgumentOutOfRangeException("count");
    // Growing adds empty triangle lists and shrinking drops the last ones; the sub-meshes that
    // remain keep their indices.
    _subMeshes.resize(static_cast<std::size_t>(count));
}

MeshTopology Mesh::GetTopology(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) throw IndexOutOfRangeException("submesh");
    return _subMeshes[static_cast<std::size_t>(submesh)].topology;
}

const std::vector<int>& Mesh::GetIndices(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) throw IndexOutOfRangeException("submesh");
    // The reference points into the sub-mesh, so changing the sub-mesh count or clearing the mesh
    // can leave it dangling. The indices already include the base vertex they were set with.
    return _subMeshes[static_cast<std::size_t>(submesh)].indices;
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& sub : _subMeshes)
        if (sub.topology == MeshTopology::Triangles)
            all.insert(all.end(), sub.indices.begin(), sub.indices.end());
    return all;
}

void Mesh::SetTriangles(std::span<const int> triangles, int submesh, bool calculateBounds, int baseVertex) {
    SetIndices(triangles, MeshTopology::Triangles, submesh, calculateBounds, baseVertex);
}

void Mesh::SetIndices(std::span<const int> indices, int start, int length, MeshTopology topology, int submesh,
                      bool calculateBounds, int baseVertex) {
    SetIndices(Slice(indices, start, length), topology, submesh, calculateBounds, baseVertex);
}

void Mesh::SetIndices(std::span<const int> indices, MeshTopology topology, int submesh, bool calculateBounds,
                      int baseVertex) {
    // The checks all run before the sub-mesh is touched, so a call they reject leaves the mesh
    // unchanged.
    if (submesh < 0 || submesh >= subMeshCount()) throw IndexOutOfRangeException("submesh");
    if (topology == MeshTopology::Triangles && indices.size() % 3 != 0)
        throw ArgumentException("The number of triangle indices must be a multiple of 3.");
    if (topology == MeshTopology::Quads && indices.size() % 4 != 0)
        throw ArgumentException("The number of quad indices must be a multiple of 4.");
    // The range check applies to the shifted index, while the message names the index as it was
    // passed.
    for (int index : indices)
        if (index + baseVertex < 0 || index + baseVertex >= vertexCount())
            throw ArgumentException("Index " + std::to_string(index) + " refers to a vertex out of bounds (" +
                                    std::to_string(vertexCount()) + " vertices).");
    SubMesh& sub = _subMeshes[static_cast<std::size_t>(submesh)];
    sub.topology = topology;
    sub.indices.resize(indices.size());
    // The base vertex is added here and not kept: indices 0, 1, 2 with base vertex 4 are stored as
    // 4, 5, 6 and need at least 7 vertices.
    for (std::size_t i = 0; i < indices.size(); ++i)
        sub.indices[i] = indices[i] + baseVertex;
    if (calculateBounds) RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = Bounds();
        return;
    }
    // Starting from a real vertex rather than from zero keeps the origin out of the box when the
    // mesh lies away from it. For x from 1 to 5 the centre is 3 and the size 4.
    Vector3 min = _vertices.front(), max = _vertices.front();
    for (const Vector3& v : _vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    _bounds = Bounds((min + max) * 0.5f, max - min);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(_vertices.size(), Vector3::Zero());
    for (const auto& sub : _subMeshes) {
        if (sub.topology != MeshTopology::Triangles) continue;
        // The i + 2 test skips an incomplete triple at the end of a list.
        for (std::size_t i = 0; i + 2 < sub.indices.size(); i += 3) {
            const auto a = static_cast<std::size_t>(sub.indices[i]);
            const auto b = static_cast<std::size_t>(sub.indices[i + 1]);
            const auto c = static_cast<std::size_t>(sub.indices[i + 2]);
            // The cross product is left unnormalised, as its length is twice the triangle's area
            // and gives the weighting. For a (0,0,0), b (1,0,0), c (0,1,0) it is (0,0,1); swapping
            // b and c flips it.
            const Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
            normals[a] += face;
            normals[b] += face;
            normals[c] += face;
        }
    }
    for (Vector3& n : normals)
        n = n.Normalized();
    _normals = std::move(normals);
}

} // namespace engine
