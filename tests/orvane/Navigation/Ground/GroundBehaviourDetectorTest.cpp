/*
 * Checks how a GroundBehaviourDetector looks for ground below its object and how long it keeps
 * what it found. The fixture names a layer as the ground layer, puts a box on it and stands a
 * walker on the box's top. One test changes height and layer to find the limits of the probe; the
 * other stretches and shortens the interval to show that the last hit stays until the next probe
 * runs.
 */
#include "orvane/Navigation/Ground/GroundBehaviourDetector.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "orvane/Navigation/Ground/IGroundBehaviour.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using orvane::GroundBehaviourDetector;

namespace ground_detector_test {

class GroundBehaviourDetectorTest : public testing_support::EngineTest {
protected:
    static constexpr int kGroundLayer = 23;
    void SetUp() override {
        EngineTest::SetUp();
        // The ground mask is found through this layer name, so the name has to be set before a
        // detector probes.
        LayerMask::SetLayerName(kGroundLayer, "Terrain.Ground");
        ground = MakeBox("Ground", kGroundLayer);
        walker = SceneObject::Create("Walker");
        walker->transform()->SetPosition(Vector3(0.f, 0.5f, 0.f)); // on the ground's top
    }
    SceneObject* MakeBox(const char* name, int layer) {
        SceneObject* box = SceneObject::Create(name);
        box->SetLayer(layer);
        // The box is centred on the origin and 1 unit high, which puts its top at y = 0.5.
        box->AddComponent<BoxCollider>()->SetSize(Vector3(10.f, 1.f, 10.f));
        return box;
    }
    GroundBehaviourDetector* AddDetector(float interval) {
        // Adding the component to an inactive object lets the interval be written before the
        // detector is first enabled. On an active object it could start its first wait with the
        // default value.
        walker->SetActive(false);
        auto* detector = walker->AddComponent<GroundBehaviourDetector>();
        testing_support::SetField(detector, "_updateInterval", interval);
        walker->SetActive(true);
        return detector;
    }
    SceneObject* ground = nullptr;
    SceneObject* walker = nullptr;
};

TEST_F(GroundBehaviourDetectorTest, ProbesTheGroundLayerJustBelowTheObject) {
    EXPECT_EQ(orvane::IGroundBehaviour::Mask(), 1 << kGroundLayer);
    // A negative interval means a probe in every frame, so one Step is enough to see each change
    // below.
    GroundBehaviourDetector* detector = AddDetector(-1.f);
    Step();
    ASSERT_TRUE(detector->CurrentGroundHit().has_value());
    EXPECT_EQ(detector->CurrentGroundHit()->collider(), ground->GetComponent<BoxCollider>());
    EXPECT_PRED_FORMAT3(engine::test::Near<Vector3>, detector->CurrentGroundHit()->normal, Vector3::Up(),
                        1e-5f);

    walker->transform()->SetPosition(Vector3(0.f, 0.75f, 0.f));
    Step();
    EXPECT_FALSE(detector->CurrentGroundHit().has_value()) << "0.25 above the ground is beyond 0.2";
    // The walker hangs 0.25 above the top, so a reach of 0.3 finds the ground again without moving
    // it.
    detector->SetRaycastMaxDistance(0.3f);
    Step();
    EXPECT_TRUE(detector->CurrentGroundHit().has_value());

    ground->SetLayer(0);
    Step();
    EXPECT_FALSE(detector->CurrentGroundHit().has_value()) << "only the ground layer counts";
    ground->SetLayer(kGroundLayer);
    Step();
    detector->SetEnabled(false);
    EXPECT_FALSE(detector->CurrentGroundHit().has_value()) << "disabling forgets the ground";
}

TEST_F(GroundBehaviourDetectorTest, ProbesEveryIntervalAndAnOverrideBringsTheNextProbeForward) {
    GroundBehaviourDetector* detector = AddDetector(0.5f);
    // The first probe comes after a full interval, not at the start: nothing at 0.4 seconds, a hit
    // by 0.55.
    StepSeconds(0.4f);
    EXPECT_FALSE(detector->CurrentGroundHit().has_value());
    StepSeconds(0.15f);
    EXPECT_TRUE(detector->CurrentGroundHit().has_value());

    // The wait already running keeps its 0.5 seconds; the new value applies from the probe that
    // ends it.
    testing_support::SetField(detector, "_updateInterval", 10.f);
    StepSeconds(0.5f); // the next wait is 10 s
    // The ground is gone but the old hit is still reported, because the hit is renewed by probes
    // alone.
    ground->SetActive(false);
    StepSeconds(1.f);
    EXPECT_TRUE(detector->CurrentGroundHit().has_value()) << "no probe yet";
    // The override also cuts short the wait in progress. Without that, the vanished ground would
    // go unnoticed for about 9 more seconds.
    detector->SetUpdateIntervalOverride(0.1f);
    StepSeconds(0.15f);
    EXPECT_FALSE(detector->CurrentGroundHit().has_value());
    EXPECT_EQ(detector->UpdateIntervalOverride(), 0.1f);
}

} // namespace ground_detector_test
