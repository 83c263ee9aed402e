/*
 * Checks the components that dress a scene: lighting copied to the render settings, material swaps
 * across a level, and a sky and a water plane that follow the camera rig. Lighting and overrides
 * do their work when they become enabled, so the tests build objects inactive, fill in the fields
 * and only then activate them. The followers work frame by frame, so those tests move the rig or
 * its pivot, step once and compare positions.
 */
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/FX/EnvironmentLighting.h"
#include "game/FX/EnvironmentOverrides.h"
#include "game/FX/SkyboxTracker.h"
#include "game/FX/WaterTrackCameraTargetPosition.h"
#include "orvane/Camera/TargetCamera.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using game::EnvironmentLighting;
using game::EnvironmentOverrides;
using testing_support::SetField;

namespace environment_test {

// Adds nothing to the engine fixture; it serves the tests that need neither a prepared level nor a
// rig.
class EnvironmentTest : public testing_support::EngineTest {};

TEST_F(EnvironmentTest, LightingIsPutOnTheSceneEachTimeItIsEnabled) {
    // A skybox is set beforehand so that the null found later proves the lighting replaced it with
    // its own empty one.
    RenderSettings::SetSkybox(Asset::Create<Material>("Sky"));
    auto* object = SceneObject::Create("Lighting");
    // Without this the component would be enabled as it is added and would apply its defaults
    // before the fields below are set.
    object->SetActive(false);
    auto* lighting = object->AddComponent<EnvironmentLighting>();
    EXPECT_EQ(lighting->AmbientSkyColor, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(lighting->AmbientGroundColor, Color::Clear());
    lighting->AmbientEquatorColor = Color(0.2f, 0.3f, 0.4f, 1);
    lighting->Fog = true;
    lighting->FogColor = Color(0.7f, 0.8f, 0.9f, 1);
    lighting->FogStartDistance = 12;
    lighting->FogEndDistance = 80;
    object->SetActive(true);
    EXPECT_EQ(RenderSettings::Skybox(), nullptr);
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Trilight);
    EXPECT_EQ(RenderSettings::AmbientSkyColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(RenderSettings::AmbientEquatorColor(), Color(0.2f, 0.3f, 0.4f, 1));
    EXPECT_EQ(RenderSettings::AmbientGroundColor(), Color::Clear());
    EXPECT_TRUE(RenderSettings::Fog());
    EXPECT_EQ(RenderSettings::FogColor(), Color(0.7f, 0.8f, 0.9f, 1));
    EXPECT_EQ(RenderSettings::FogStartDistance(), 12.f);
    EXPECT_EQ(RenderSettings::FogEndDistance(), 80.f);

    // Changes the scene behind the component's back, so the fog seen again after enabling can only
    // come from a second application.
    RenderSettings::SetFog(false);
    lighting->SetEnabled(false);
    EXPECT_FALSE(RenderSettings::Fog()) << "disabling puts nothing back";
    lighting->SetEnabled(true);
    EXPECT_TRUE(RenderSettings::Fog());

    // The copy now goes the other way, from the scene into the component. The mode is set to Flat
    // first to show that fetching is no pure read: afterwards the scene is back on Trilight.
    RenderSettings::SetAmbientGroundColor(Color(0.1f, 0.1f, 0.1f, 1));
    RenderSettings::SetFogEndDistance(200);
    RenderSettings::SetAmbientMode(AmbientMode::Flat);
    lighting->FetchFromScene();
    EXPECT_EQ(lighting->AmbientGroundColor, Color(0.1f, 0.1f, 0.1f, 1));
    EXPECT_EQ(lighting->FogEndDistance, 200.f);
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Trilight);
}

// Builds a level with two branches: Rock with Hidden below it, and Environment with Settings below
// it. Overrides placed on Settings must therefore climb to the level and come down the other
// branch to reach the renderers.
class EnvironmentOverridesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        stone = Asset::Create<Material>("Stone");
        grass = Asset::Create<Material>("Grass");
        snow = Asset::Create<Material>("Snow");
        ice = Asset::Create<Material>("Ice");
        level = SceneObject::Create("Level");
        // Stays off until a test has added its overrides, because activation starts the swap.
        level->SetActive(false);
        auto* rock = SceneObject::Create("Rock", level->transform());
        // Stone fills two of the three slots, so a swap that stops at the first match would be
        // noticed.
        rock->AddComponent<MeshRenderer>()->SetSharedMaterials({stone, grass, stone});
        auto* hidden = SceneObject::Create("Hidden", rock->transform());
        // Its own switch stays off when the level is activated, which keeps this renderer inactive
        // during the swap.
        hidden->SetActive(false);
        hidden->AddComponent<MeshRenderer>()->SetSharedMaterial(grass);
        settings = SceneObject::Create("Settings",
                                       SceneObject::Create("Environment", level->transform())->transform());
        rockRenderer = rock->GetComponent<MeshRenderer>();
        hiddenRenderer = hidden->GetComponent<MeshRenderer>();
    }
    // The map gives the "#" names used in the rows their materials, so a row can refer to assets
    // that exist only in memory.
    EnvironmentOverrides* AddOverrides(SceneObject* owner, const Json& rows) {
        auto* overrides = owner->AddComponent<EnvironmentOverrides>();
        SetField(overrides, "_overrides", rows,
                 {{"stone", stone}, {"grass", grass}, {"snow", snow}, {"ice", ice}});
        return overrides;
    }
    Material *stone, *grass, *snow, *ice;
    SceneObject* level;
    SceneObject* settings;
    MeshRenderer* rockRenderer;
    MeshRenderer* hiddenRenderer;
};

TEST_F(EnvironmentOverridesTest, SwapsTheListedMaterialsOfTheWholeLevel) {
    AddOverrides(
        settings,
        Json::parse(R"([{"Original": "#stone", "New": "#snow"}, {"Original": "#grass", "New": "#ice"}])"));
    level->SetActive(true);
    EXPECT_EQ(rockRenderer->SharedMaterials(), (std::vector<Material*>{snow, ice, snow}));
    EXPECT_EQ(hiddenRenderer->SharedMaterial(), ice) << "inactive renderers too";
}

TEST_F(EnvironmentOverridesTest, OnARootObjectItOnlyWarnsAndRemovesItself) {
    auto* root = SceneObject::Create("Loose");
    root->SetActive(false);
    root->AddComponent<MeshRenderer>()->SetSharedMaterial(stone);
    // A Ref turns false once its component is destroyed, where a plain pointer would be left
    // dangling.
    Ref<EnvironmentOverrides> overrides(
        AddOverrides(root, Json::parse(R"([{"Original": "#stone", "New": "#snow"}])")));
    root->SetActive(true);
    EXPECT_TRUE(Logged(LogType::Warning, "EnvironmentOverrides script must have a parent game object."));
    Step();
    EXPECT_FALSE(overrides);
    // The row does list stone, so the unchanged material shows that the swap was given up and not
    // merely without a match.
    EXPECT_EQ(root->GetComponent<MeshRenderer>()->SharedMaterial(), stone);
}

TEST_F(EnvironmentOverridesTest, AMaterialListedTwiceFailsTheWholeSwap) {
    // The valid grass row comes before the repeated stone rows, yet the grass slot must stay as it
    // was: a repeated original stops the swap before a renderer is touched.
    AddOverrides(
        settings,
        Json::parse(R"([{"Original": "#grass", "New": "#ice"}, {"Original": "#stone", "New": "#snow"},
                                 {"Original": "#stone", "New": "#ice"}])"));
    // The exception does not reach the test; it ends up in the log, so the log is where it is
    // looked for.
    level->SetActive(true);
    EXPECT_TRUE(Logged(LogType::Exception, "same key")) << AllLogs();
    EXPECT_EQ(rockRenderer->SharedMaterials(), (std::vector<Material*>{stone, grass, stone}));
}

// A camera rig whose main camera looks down at 45 degrees from 10 units behind its target.
const char* kRigScene = R"({"scene": {"objects": [
  {"name": "Rig", "components": [{"type": "TargetCamera", "fields": {
     "_targetTransform": "#target", "_pivotTransform": "#pivot", "_mainCamera": "#camera", "_positionSmoothTime": 0}}],
   "children": [{"name": "Target", "id": "target", "children": [
     {"name": "Pivot", "id": "pivot", "transform": {"fields": {"localRotation": [45, 30, 0]}}, "children": [
       {"name": "Camera", "id": "camera", "transform": {"fields": {"localPosition": [0, 0, -10]}},
        "components": [{"type": "Camera"}]}]}]}]},
  {"name": "Sky", "transform": {"fields": {"localRotation": [10, 0, 5]}}, "components": [{"type": "SkyboxTracker"}]},
  {"name": "Water", "transform": {"fields": {"localPosition": [0, -1, 0]}},
   "components": [{"type": "WaterTrackCameraTargetPosition"}]}]}})";

// Keeps the transforms the tests turn and compare. The camera is a child of the pivot, 10 units
// behind it, so turning the pivot swings the camera around the target.
class CameraFollowersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Scenes/Rig.json", kRigScene);
        UseOwnContent();
        SceneManager::LoadScene("Rig");
        rig = orvane::TargetCamera::Instance();
        camera = rig->MainCamera()->transform();
        pivot = rig->PivotTransform();
        sky = SceneObject::Find("Sky")->transform();
        water = SceneObject::Find("Water")->transform();
        StepSeconds(0.5f); // past the rig's settling shake
    }
    // Where the camera's view axis meets the plane y = -1.
    Vector3 ViewOnWater() const {
        // Solves origin.y + s * direction.y = -1 for s. At the scene's 45 degrees the camera is
        // about 7.07 high and direction.y is about -0.707, so s = -8.07 / -0.707, about 11.4
        // units. A level view has direction.y = 0 and no solution, so that case cannot use this
        // helper.
        const Vector3 origin = camera->Position(), direction = camera->Forward();
        return origin + direction * ((-1.f - origin.y) / direction.y);
    }
    orvane::TargetCamera* rig = nullptr;
    Transform *camera = nullptr, *pivot = nullptr, *sky = nullptr, *water = nullptr;
};

TEST_F(CameraFollowersTest, TheSkyStaysAroundTheCameraAndTurnsWithIt) {
    rig->WarpTo({4, 0, -2});
    Step();
    // The sky is centred on the rig's position, not on the camera 10 units behind it.
    EXPECT_EQ(sky->Position(), rig->CurrentPosition());
    EXPECT_NEAR_V(sky->Position(), Vector3(4, 0, -2), 1e-4f);
    // Only the turn about the vertical axis is taken over; the 10 and 5 degrees come from the
    // sky's own rotation in the scene.
    pivot->SetLocalRotation(Quaternion::Euler(45, 120, 0));
    Step();
    const Vector3 euler = sky->LocalEulerAngles();
    EXPECT_NEAR(euler.y, 120.f, 1e-3f);
    EXPECT_NEAR(euler.x, 10.f, 1e-3f) << "its own pitch and roll stay";
    EXPECT_NEAR(euler.z, 5.f, 1e-3f);
}

TEST_F(CameraFollowersTest, TheWaterStaysWhereTheCameraLooks) {
    EXPECT_NEAR_V(water->Position(), ViewOnWater(), 1e-4f);
    EXPECT_NEAR(water->Position().y, -1.f, 1e-4f);
    rig->WarpTo({6, 0, 3});
    Step();
    EXPECT_NEAR_V(water->Position(), ViewOnWater(), 1e-4f);

    rig->WarpTo({6, 5, 3});
    // The camera is now at about 5 - 10 * sin(20) = 1.58 and looks up with direction.y of about
    // 0.342, so the distance is -2.58 / 0.342, about -7.5. The negative distance is kept, not
    // clamped to 0.
    pivot->SetLocalRotation(Quaternion::Euler(-20, 0, 0)); // looking up from above: the plane lies behind
    Step();
    ASSERT_GT(camera->Position().y, -1.f);
    EXPECT_NEAR_V(water->Position(), ViewOnWater(), 1e-4f);
    // A negative dot product with the forward direction means the water is behind the camera.
    EXPECT_LT(Vector3::Dot(water->Position() - camera->Position(), camera->Forward()), 0.f);

    // With no crossing point the water goes to the camera itself, which also takes it off its
    // usual height of -1.
    pivot->SetLocalRotation(Quaternion::Identity()); // level: the view never meets the water
    Step();
    EXPECT_NEAR_V(water->Position(), camera->Position(), 1e-4f);
}

// Uses the plain fixture because the followers' own one loads a rig. Both components must leave
// their objects where they are for as long as there is no rig to follow.
TEST_F(EnvironmentTest, CameraFollowersWaitForARig) {
    auto* sky = SceneObject::Create("Sky");
    sky->AddComponent<game::SkyboxTracker>();
    auto* water = SceneObject::Create("Water");
    water->transform()->SetPosition({0, -1, 0});
    water->AddComponent<game::WaterTrackCameraTargetPosition>();
    StepSeconds(0.5f);
    EXPECT_EQ(sky->transform()->Position(), Vector3::Zero());
    EXPECT_EQ(water->transform()->Position(), Vector3(0, -1, 0));
    EXPECT_FALSE(orvane::TargetCamera::HasInstance());
}

} // namespace environment_test
