/*
 * Checks a camera zone made of several trigger volumes, and the shake settings. The fixture loads
 * a small scene, moves the rig's target along x and runs one physics step after each move, since
 * the volumes notice the ball only then. The zone counts the volumes that the target is in and
 * raises Entered and Exited as that count leaves and returns to zero. Both events are written to
 * one list, so the tests can check their order as well as their number.
 */
#include "game/Camera/CameraTrigger.h"

#include "engine/core/Exceptions.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/Camera/CameraShakeFX.h"
#include "game/Camera/CameraTargetTransformExtender.h"
#include "game/Utils/Layer.h"
#include "orvane/Camera/TargetCamera.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using game::CameraTargetTransform;
using game::CameraTargetTransformExtender;
using game::CameraTrigger;
using orvane::TargetCamera;

namespace camera_trigger_test {

// A rig whose target carries a small ball, and a zone of two overlapping boxes: one over
// x 4.5 .. 5.5, its wing over 5.3 .. 6.3. A third box sits on an inactive child.
const char* kScene = R"({"scene": {"objects": [
  {"name": "Rig", "components": [{"type": "TargetCamera", "fields": {"_targetTransform": "#target", "_positionSmoothTime": 0}}],
   "children": [{"name": "Target", "id": "target", "components": [{"type": "Rigidbody"}, {"type": "SphereCollider", "fields": {"radius": 0.1}}]}]},
  {"name": "Zone", "transform": {"fields": {"localPosition": [5, 0, 0]}},
   "components": [{"type": "BoxCollider"}, {"type": "CameraTrigger"}],
   "children": [
     {"name": "Wing", "transform": {"fields": {"localPosition": [0.8, 0, 0]}}, "components": [{"type": "BoxCollider"}]},
     {"name": "Off", "active": false, "components": [{"type": "BoxCollider"}]}]}]}})";

class CameraTriggerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Scenes/Zone.json", kScene);
        UseOwnContent();
        // The layer is named before the scene loads, because the trigger puts its colliders on it
        // by that name.
        LayerMask::SetLayerName(27, "CharacterHitEffectTrigger");
        SceneManager::LoadScene("Zone");
        rig = TargetCamera::Instance();
        trigger = SceneObject::Find("Zone")->GetComponent<CameraTrigger>();
        // Subscribed before the first physics step, so no event can slip by unrecorded.
        trigger->Entered.Subscribe([this] { calls.push_back("Entered"); });
        trigger->Exited.Subscribe([this] { calls.push_back("Exited"); });
        // The target still stands at x 0, clear of both boxes, so the tests begin with a count of
        // 0.
        StepFixed();
    }
    // One frame as long as the fixed time step, to let physics run once.
    void StepFixed() { Step(1, Time::FixedDeltaTime()); }
    void MoveTarget(float x) {
        // A warp puts the target in place at once, so a large move passes through nothing on the
        // way and the ball jumps from 9 to 5.4 in one step.
        rig->WarpTo({x, 0, 0});
        StepFixed();
    }

    TargetCamera* rig = nullptr;
    CameraTrigger* trigger = nullptr;
    std::vector<std::string> calls;
};

TEST_F(CameraTriggerTest, GathersItsActiveVolumesOntoTheHitEffectTriggerLayer) {
    ASSERT_EQ(trigger->Colliders().size(), 2u) << "the inactive box is left out";
    for (const auto& collider : trigger->Colliders()) {
        EXPECT_TRUE(collider->IsTrigger());
        EXPECT_EQ(collider->sceneObject()->Layer(), game::Layer::CharacterHitEffectTrigger());
        auto listeners = collider->sceneObject()->GetComponents<CameraTrigger::TriggerListener>();
        // One listener for each volume: a second one would count every entry twice.
        ASSERT_EQ(listeners.size(), 1u);
        EXPECT_EQ(listeners.front()->MainScript.Get(), trigger);
    }
    EXPECT_EQ(trigger->transform()->Find("Off")->sceneObject()->Layer(), 0);
}

TEST_F(CameraTriggerTest, OverlappingVolumesAreOneZone) {
    struct Move {
        float x;
        int count;
        std::vector<std::string> calls;
    };
    const std::vector<std::string> entered{"Entered"}, both{"Entered", "Exited"};
    // The ball reaches 0.1 to either side. At 4.8 it spans 4.7 to 4.9, in the main box only; at
    // 5.4 it spans 5.3 to 5.5, in both; at 6 only the wing holds it; at 9 nothing does. The events
    // stay at one Entered through all changes between 1 and 2, and Exited comes only with 0.
    for (const Move& move : {Move{4.8f, 1, entered}, Move{5.4f, 2, entered}, Move{6.f, 1, entered},
                             Move{5.4f, 2, entered}, Move{4.8f, 1, entered}, Move{9.f, 0, both}}) {
        MoveTarget(move.x);
        EXPECT_EQ(trigger->TriggerEnterCount(), move.count) << "at x " << move.x;
        EXPECT_EQ(calls, move.calls) << "at x " << move.x;
    }
    MoveTarget(5.4f); // straight into both volumes
    EXPECT_EQ(trigger->TriggerEnterCount(), 2);
    // Two volumes entered in the same step still raise a single Entered.
    EXPECT_EQ(calls, (std::vector<std::string>{"Entered", "Exited", "Entered"}));
}

TEST_F(CameraTriggerTest, OnlyTheRigsTargetCounts) {
    // A body of the same size, placed where the target would be in both volumes. Only its identity
    // differs, so a count above 0 would mean that the trigger accepts strangers.
    SceneObject* ghost = SceneObject::Create("Ghost");
    ghost->AddComponent<Rigidbody>();
    ghost->AddComponent<SphereCollider>()->SetRadius(0.1f);
    ghost->transform()->SetPosition({5.4f, 0, 0});
    StepFixed();
    EXPECT_EQ(trigger->TriggerEnterCount(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(CameraTargetTransformExtender::Match(CameraTargetTransform::CameraTarget,
                                                      ghost->GetComponent<SphereCollider>()));
    EXPECT_EQ(CameraTargetTransformExtender::Value(CameraTargetTransform::CameraTarget),
              rig->TargetTransform());
    // A value without a target behind it throws instead of giving a null transform that would fail
    // later.
    EXPECT_THROW(CameraTargetTransformExtender::Value(static_cast<CameraTargetTransform>(1)),
                 ArgumentOutOfRangeException);
}

TEST_F(CameraTriggerTest, DisablingInsideExitsOnceAndEnablingCountsAnew) {
    MoveTarget(5.4f);
    ASSERT_EQ(trigger->TriggerEnterCount(), 2);
    trigger->SetEnabled(false);
    // The count falls from 2 to 0 in one go, so one Exited is raised and not one for each volume.
    EXPECT_EQ(calls, (std::vector<std::string>{"Entered", "Exited"}));
    EXPECT_EQ(trigger->TriggerEnterCount(), 0);
    for (const auto& collider : trigger->Colliders())
        EXPECT_FALSE(collider->Enabled());
    MoveTarget(9.f);
    EXPECT_EQ(calls.size(), 2u) << "leaving while disabled raises nothing more";

    // The target goes in while the zone is off. Enabling restores the colliders, and the physics
    // step after it is what reports the ball inside.
    MoveTarget(4.8f);
    trigger->SetEnabled(true);
    StepFixed();
    EXPECT_EQ(trigger->TriggerEnterCount(), 1) << "a target inside is entered anew";
    EXPECT_EQ(calls, (std::vector<std::string>{"Entered", "Exited", "Entered"}));
}

TEST_F(CameraTriggerTest, DisablingOutsideRaisesNothing) {
    MoveTarget(4.8f);
    MoveTarget(9.f);
    // The visit above has already raised both events; clearing them leaves only what the switching
    // might add. With the count at 0 there is nothing to exit.
    calls.clear();
    trigger->sceneObject()->SetActive(false);
    trigger->sceneObject()->SetActive(true);
    trigger->SetEnabled(false);
    EXPECT_TRUE(calls.empty());
}

TEST_F(CameraTriggerTest, ShakeSettingsShakeTheRigOnlyWhenOn) {
    struct Case {
        float duration;
        bool uses;
    };
    // Only a duration above zero turns the shake on; zero itself counts as off.
    for (const Case& c : {Case{-1.f, false}, Case{0.f, false}, Case{0.1f, true}, Case{2.f, true}}) {
        game::CameraShakeFX fx;
        fx.Duration = c.duration;
        EXPECT_EQ(fx.UsesCameraShake(), c.uses) << c.duration;
    }
    game::CameraShakeFX fx;
    // The switch is stored in the duration: turning it on here gives 0.1 s, turning it off gives
    // -1. The object is therefore off when Play is first called below.
    fx.SetUsesCameraShake(true);
    EXPECT_FLOAT_EQ(fx.Duration, 0.1f);
    fx.SetUsesCameraShake(false);
    EXPECT_FLOAT_EQ(fx.Duration, -1.f);

    // The rig follows its target without smoothing, so any vertical gap between the two comes from
    // the shake.
    auto offset = [this] { return rig->TargetTransform()->LocalPosition().y - rig->CurrentPosition().y; };
    fx.Play();
    Step(20, 0.01f);
    EXPECT_FLOAT_EQ(offset(), 0.f) << "off: no shake";

    fx.Duration = 0.3f;
    fx.Magnitude = 0.5f;
    fx.Interval = 0.1f;
    fx.Play();
    float largest = 0.f;
    // The 20 frames cover 0.2 s, within the 0.3 s shake. The peak is kept because a single frame
    // may catch the offset near zero.
    for (int frame = 0; frame < 20; ++frame) {
        Step(1, 0.01f);
        largest = std::max(largest, std::fabs(offset()));
    }
    EXPECT_GT(largest, 0.05f);
    // A magnitude of 0.5 is the full span, so the offset stays within 0.25 up or down; the small
    // extra allows for rounding.
    EXPECT_LE(largest, 0.25f + 1e-4f) << "half the magnitude either way";
}

} // namespace camera_trigger_test
