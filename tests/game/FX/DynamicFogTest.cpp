/*
 * Checks the fog sheet's mesh and moving heights, the modifiers that press dents into it, and the
 * tracking that keeps the fog near the ground below the camera rig. Fog tests build objects in
 * code, step frames and read heights straight from the mesh. Modifiers reach the fog through a
 * shared list that holds the enabled ones, so no test links the two by hand. Tracking tests load a
 * small rig scene, warp the rig and step until the height has settled.
 */
#include "game/FX/DynamicFog.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "game/FX/DynamicFogCameraTracking.h"
#include "game/FX/DynamicFogHeightModifier.h"
#include "orvane/Camera/TargetCamera.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;
using game::DynamicFog;
using game::DynamicFogCameraTracking;
using game::DynamicFogHeightModifier;
using testing_support::SetField;

namespace dynamic_fog_test {

// Vertices in one row: 21, one more than the 20 cells between them.
constexpr int Columns = DynamicFog::VertexCountX;

class DynamicFogTest : public testing_support::EngineTest {
protected:
    // The object stays inactive until its fields are set, so the fog starts with the wanted waves.
    // Flat sets the y part of the amplitude to 0, which takes the noise out of the heights and
    // leaves only the dents to measure.
    DynamicFog* MakeFog(const Vector3& position, bool flat = false) {
        auto* object = SceneObject::Create("Fog");
        object->transform()->SetPosition(position);
        object->SetActive(false);
        object->AddComponent<MeshRenderer>();
        auto* fog = object->AddComponent<DynamicFog>();
        if (flat) SetField(fog, "_waveAmplitude", Json::array({0.05, 0, 0.05}));
        object->SetActive(true);
        return fog;
    }
    // A positive height presses the fog down by that much at the centre; the radius is how far out
    // the dent reaches.
    DynamicFogHeightModifier* MakeModifier(const Vector3& position, float radius, float height = 1.f) {
        auto* object = SceneObject::Create("Dent");
        object->SetActive(false);
        object->transform()->SetPosition(position);
        auto* modifier = object->AddComponent<DynamicFogHeightModifier>();
        modifier->SetRadiusMultiplier(radius);
        modifier->SetHeightMultiplier(height);
        object->SetActive(true);
        return modifier;
    }
    // Vertices are stored row after row, so row 10, column 10 is index 10 * 21 + 10 = 220, the
    // middle of the sheet. The height is in the fog's local space.
    static float HeightAt(const DynamicFog* fog, int row, int column) {
        return fog->mesh()->vertices()[static_cast<std::size_t>(row * Columns + column)].y;
    }
};

TEST_F(DynamicFogTest, TheSheetIsATwentyByTwentyGridFacingUp) {
    DynamicFog* fog = MakeFog(Vector3::Zero());
    Mesh* mesh = fog->mesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(fog->GetComponent<MeshFilter>()->SharedMesh(), mesh);
    // 21 * 21 vertices. The sheet spans 48 units in 20 steps of 2.4, so vertex 21, the first of
    // the second row, lies at z = -24 + 2.4 = -21.6.
    ASSERT_EQ(mesh->vertexCount(), 441);
    EXPECT_EQ(mesh->vertices()[0], Vector3(-24, 0, -24));
    EXPECT_EQ(mesh->vertices()[20], Vector3(24, 0, -24));
    EXPECT_EQ(mesh->vertices()[21], Vector3(-24, 0, -21.6f));
    EXPECT_EQ(mesh->vertices()[440], Vector3(24, 0, 24));
    for (const Vector3& n : mesh->normals())
        ASSERT_EQ(n, Vector3::Up());
    const std::vector<int> triangles = mesh->triangles();
    // 20 * 20 cells with two triangles of three indices make 2400.
    ASSERT_EQ(triangles.size(), 2400u);
    // A cell starting at vertex v uses v, v + 21, v + 1 and then v + 1, v + 21, v + 22. This order
    // decides which side is the front. The last cell starts at 19 * 21 + 19 = 418.
    EXPECT_EQ(std::vector<int>(triangles.begin(), triangles.begin() + 6),
              (std::vector<int>{0, 21, 1, 1, 21, 22}));
    EXPECT_EQ(std::vector<int>(triangles.end() - 6, triangles.end()),
              (std::vector<int>{418, 439, 419, 419, 439, 440}));
}

TEST_F(DynamicFogTest, WithoutModifiersEachVertexSitsAtTheDriftingNoiseHeight) {
    DynamicFog* fog = MakeFog({3, 2, -1});
    for (int frame = 0; frame < 3; ++frame) {
        Step(1, 0.25f);
        const float t = Time::GameTime();
        for (int r : {0, 7, 20}) {
            for (int c : {0, 13, 20}) {
                // The noise is sampled at world positions, so the fog's own x and z shift the
                // pattern: vertex 0 has world x = -24 + 3 = -21 and samples at t - 1.05. The fog's
                // y of 2 does not show up in the local height.
                const Vector3 w = DynamicFog::GridPosition(r, c) + Vector3(3, 2, -1);
                // Time is added to both coordinates, so the sample point drifts diagonally across
                // the noise.
                const float noise = Mathf::PerlinNoise(t + 0.05f * w.x, t + 0.05f * w.z);
                EXPECT_NEAR(HeightAt(fog, r, c), noise, 1e-5f) << r << "," << c << " at " << t;
            }
        }
    }
    EXPECT_EQ(fog->mesh()->vertices()[0].x, -24.f) << "only the heights move";
}

TEST_F(DynamicFogTest, AModifierDentsTheFogWithinItsRadiusAndDentsAddUp) {
    DynamicFog* fog = MakeFog(Vector3::Zero(), true);
    DynamicFogHeightModifier* dent = MakeModifier(Vector3::Zero(), 4.8f);
    Step();
    EXPECT_FLOAT_EQ(dent->ActualRadius(), 4.8f);
    // Columns 10, 11, 12, 13 lie at x = 0, 2.4, 4.8 and 7.2 on the middle row.
    EXPECT_NEAR(HeightAt(fog, 10, 10), -1.f, 1e-5f) << "centre";
    // Depth falls off in a straight line, height * (1 - distance / radius): at 2.4 of 4.8 units
    // that is 1 - 0.5 = 0.5.
    EXPECT_NEAR(HeightAt(fog, 10, 11), -0.5f, 1e-5f) << "half the radius";
    EXPECT_NEAR(HeightAt(fog, 10, 12), 0.f, 1e-5f) << "the edge";
    EXPECT_EQ(HeightAt(fog, 10, 13), 0.f) << "beyond";

    // This one sits 5 units higher, and only the horizontal distance counts. At x = 2.4 it adds
    // its full depth of 2 to the first dent's 0.5; at x = 0 the distance equals its radius, so it
    // adds nothing.
    DynamicFogHeightModifier* deeper = MakeModifier({2.4f, 5, 0}, 2.4f, 2.f);
    Step();
    EXPECT_NEAR(HeightAt(fog, 10, 11), -0.5f - 2.f, 1e-5f)
        << "the dents add up, whatever the modifiers' height";
    EXPECT_NEAR(HeightAt(fog, 10, 10), -1.f, 1e-5f) << "the second one's edge";
    ASSERT_EQ(DynamicFogHeightModifier::Instances().size(), 2u);
    EXPECT_EQ(DynamicFogHeightModifier::Instances()[0].Get(), dent);

    // A disabled modifier leaves the shared list. The one that remains just touches the centre
    // with its edge, so the height there returns to 0.
    dent->SetEnabled(false);
    Step();
    ASSERT_EQ(DynamicFogHeightModifier::Instances().size(), 1u);
    EXPECT_EQ(DynamicFogHeightModifier::Instances()[0].Get(), deeper);
    EXPECT_EQ(HeightAt(fog, 10, 10), 0.f);
    Object::Destroy(deeper->sceneObject());
    // Two frames leave room for the destruction to take effect and for the fog to be redrawn
    // without the dent.
    Step(2);
    EXPECT_TRUE(DynamicFogHeightModifier::Instances().empty());
    EXPECT_EQ(HeightAt(fog, 10, 11), 0.f);
}

TEST_F(DynamicFogTest, AModifierFollowsItsObject) {
    DynamicFog* fog = MakeFog(Vector3::Zero(), true);
    DynamicFogHeightModifier* dent = MakeModifier(Vector3::Zero(), 1.f);
    Step();
    // This is the place of vertex 0. The radius of 1 is smaller than the 2.4 between vertices, so
    // the dent moves a single vertex.
    dent->transform()->SetPosition({-24, 0, -24});
    Step(2); // the fog, made first, reads the modifier's place of the frame before
    EXPECT_NEAR(HeightAt(fog, 0, 0), -1.f, 1e-5f);
    EXPECT_EQ(HeightAt(fog, 10, 10), 0.f);
}

// A camera rig over a ground slab (top at y 0, x and z within ±50) on the terrain layer.
const char* kRigScene = R"({"scene": {"objects": [
  {"name": "Rig", "components": [{"type": "TargetCamera", "fields": {
     "_targetTransform": "#target", "_pivotTransform": "#pivot", "_positionSmoothTime": 0}}],
   "children": [{"name": "Target", "id": "target", "children": [{"name": "Pivot", "id": "pivot"}]}]},
  {"name": "Ground", "layer": "Terrain.Ground", "transform": {"fields": {"localPosition": [0, -0.5, 0]}},
   "components": [{"type": "BoxCollider", "fields": {"size": [100, 1, 100]}}]},
  {"name": "Fog", "transform": {"fields": {"localPosition": [0, 30, 0]}}, "components": [{"type": "DynamicFogCameraTracking"}]}]}})";

// Runs the tracking against a real rig and a ground collider. The rig's smooth time is 0, so
// delays seen in these tests come from the fog and not from the rig.
class DynamicFogCameraTrackingTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Scenes/Rig.json", kRigScene);
        UseOwnContent();
        // The scene names the ground's layer by this text, so the name must be registered before
        // the scene is loaded.
        LayerMask::SetLayerName(23, "Terrain.Ground");
    }
    // Warps the rig before the first frame, so the tracking finds it in place when it starts.
    void Load(const Vector3& rigAt) {
        SceneManager::LoadScene("Rig");
        rig = orvane::TargetCamera::Instance();
        rig->WarpTo(rigAt);
        fog = SceneObject::Find("Fog")->transform();
    }
    // Runs 600 frames of 0.05 seconds, long enough for the slow upward movement to come to rest as
    // well.
    Vector3 Settled() {
        StepSeconds(30.f, 0.05f);
        return fog->Position();
    }
    orvane::TargetCamera* rig = nullptr;
    Transform* fog = nullptr;
};

TEST_F(DynamicFogCameraTrackingTest, SettlesOffsetAboveTheGroundUnderThePivot) {
    Load({5, 3, -4});
    Step(1, 0.05f);
    EXPECT_EQ(fog->Position().x, 5.f) << "x and z follow at once";
    EXPECT_EQ(fog->Position().z, -4.f);
    // The slab's centre at -0.5 plus half its thickness puts the ground at 0, and the default
    // offset adds 1.
    EXPECT_NEAR(Settled().y, 1.f, 1e-3f);

    // x = 55 is beyond the slab's edge at 50, so the height becomes the pivot's 3 plus the offset
    // of 1.
    rig->WarpTo({55, 3, 0}); // past the slab's edge: nothing below
    EXPECT_NEAR(Settled().y, 4.f, 1e-3f) << "the pivot counts as the ground";
    rig->WarpTo({0, 20, 0}); // the slab lies more than 15 units below
    EXPECT_NEAR(Settled().y, 21.f, 1e-3f);
    // The pivot plus the offset would give -9, so the lower limit decides and the fog rests at 1.
    rig->WarpTo({55, -10, 0});
    EXPECT_NEAR(Settled().y, 1.f, 1e-3f) << "never below MinY";
    auto* tracking = fog->GetComponent<DynamicFogCameraTracking>();
    // With the limit lowered out of the way the same place gives -10 + 0.5 = -9.5. The fields are
    // read while running, so a change takes effect without a restart.
    tracking->OffsetY = 0.5f;
    tracking->MinY = -20.f;
    EXPECT_NEAR(Settled().y, -9.5f, 1e-3f);
}

TEST_F(DynamicFogCameraTrackingTest, StartsAtThePivotAndRisesSlowlyButSinksQuickly) {
    Load({0, 5, 0});
    Step(1, 0.05f);
    EXPECT_GT(fog->Position().y, 5.f) << "placed at the pivot plus the offset, first pushed up";
    StepSeconds(2.5f, 0.05f);
    EXPECT_NEAR(fog->Position().y, 1.f, 0.05f) << "five units down in 2.5 s";

    // Off the slab the goal becomes 5 + 1 = 6, again five units away but upwards. In the same 2.5
    // seconds that sufficed for sinking, the fog has to be still on its way, between 2 and 4.5.
    rig->WarpTo({60, 5, 0});
    StepSeconds(2.5f, 0.05f);
    EXPECT_LT(fog->Position().y, 4.5f) << "five units up take longer";
    EXPECT_GT(fog->Position().y, 2.f);
}

TEST_F(DynamicFogCameraTrackingTest, DoesNothingWithoutACameraRig) {
    auto* object = SceneObject::Create("Fog");
    object->transform()->SetPosition({1, 2, 3});
    // No scene is loaded here, so there is no rig to find, and the object must keep its place
    // instead of failing.
    object->AddComponent<DynamicFogCameraTracking>();
    StepSeconds(1.f);
    EXPECT_EQ(object->transform()->Position(), Vector3(1, 2, 3));
    EXPECT_FALSE(orvane::TargetCamera::HasInstance());
}

} // namespace dynamic_fog_test
