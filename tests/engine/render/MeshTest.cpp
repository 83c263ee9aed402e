/*
 * Builds a quad from slices of larger buffers and checks its bounds, its normals and the refusal
 * of bad ranges. Refused calls must leave the mesh as it was.
 */
#include "engine/render/Mesh.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

class MeshTest : public testing_support::EngineTest {};

TEST_F(MeshTest, SlicesOfSharedBuffersAndIndexChecks) {
    std::vector<Vector3> buffer(16, Vector3::Zero());
    buffer[0] = Vector3(0, 0, 0);
    buffer[1] = Vector3(0, 0, 1);
    buffer[2] = Vector3(1, 0, 0);
    buffer[3] = Vector3(1, 0, 1);
    // The first six entries form two triangles. The trailing 99s lie outside the four vertices, so
    // a slice of all nine must be refused.
    std::vector<int> indices{0, 1, 2, 2, 1, 3, 99, 99, 99};
    auto* mesh = Asset::Create<Mesh>("Quad");
    mesh->SetVertices(buffer, 0, 4);
    mesh->SetIndices(indices, 0, 6, MeshTopology::Triangles);
    EXPECT_EQ(mesh->vertexCount(), 4);
    EXPECT_EQ(mesh->triangles().size(), 6u);
    EXPECT_EQ(mesh->bounds().center, Vector3(0.5f, 0, 0.5f));
    EXPECT_EQ(mesh->bounds().Size(), Vector3(1, 0, 1));

    EXPECT_THROW(mesh->SetIndices(indices, 0, 9, MeshTopology::Triangles), ArgumentException)
        << "indices past the vertices";
    EXPECT_THROW(mesh->SetIndices(indices, 0, 4, MeshTopology::Triangles), ArgumentException)
        << "not whole triangles";
    // 10 + 8 = 18 runs past the 16 entries of the buffer.
    EXPECT_THROW(mesh->SetVertices(buffer, 10, 8), ArgumentOutOfRangeException) << "past the buffer";
    EXPECT_EQ(mesh->triangles().size(), 6u) << "a refused call changes nothing";

    mesh->RecalculateNormals();
    // For the first triangle the edges (0, 0, 1) and (1, 0, 0) have the cross product (0, 1, 0);
    // the second triangle gives the same.
    for (const Vector3& n : mesh->normals())
        EXPECT_EQ(n, Vector3(0, 1, 0)) << "(0, 1, 2) winds to face up";
    mesh->Clear();
    EXPECT_EQ(mesh->vertexCount(), 0);
    EXPECT_TRUE(mesh->GetIndices(0).empty());
}

} // namespace
