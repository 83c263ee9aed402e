/*
 * Checks what navigators share whatever moves them: the move target, the limits on speed and
 * direction values, stuck detection and the state kept for an off-mesh link. The fixture's
 * recording navigator does not travel by itself; tests set `moving` and `status`, shift its
 * transform by hand and step time. Every Stuck event adds its game time to `stuckTimes`. The stuck
 * tests begin with StartMoving and measure from `start` or from an earlier event.
 */
#include "orvane/Navigation/Navigator.h"

#include "RecordingNavigator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "orvane/Navigation/DummyNavigator.h"
#include "orvane/Navigation/Navigation.h"
#include "orvane/Navigation/NavigationOffMeshLink.h"
#include "support/EngineTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace engine;
using navigation_test_support::RecordingNavigator;

namespace navigator_test {

// A link with nothing to do: its routine ends as soon as it runs and leaving has no effect. The
// test only needs an object to set as the current link, and sets and clears it by hand.
class TestLink : public orvane::NavigationOffMeshLink {
    ENGINE_OBJECT(TestLink, orvane::NavigationOffMeshLink)
public:
    TestLink() = default;
    Routine OnLinkEnteredCoroutine(orvane::Navigator*, Transform*, Transform*) override { co_return; }
    void OnLinkExited(orvane::Navigator*, Transform*, Transform*) override {}
};
ENGINE_REGISTER_TYPE(TestLink)

class NavigatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        navigator = SceneObject::Create("Walker")->AddComponent<RecordingNavigator>();
        navigator->Stuck.Subscribe([this](orvane::Navigator*) { stuckTimes.push_back(Time::GameTime()); });
    }

    // Moving on a path with stuck detection, the reference taken where it stands now.
    void StartMoving() {
        navigator->SetCheckStuck(true);
        navigator->moving = true;
        // Comes last because switching path finding on clears the stuck state and restarts its
        // clock, which makes the time read next the true start.
        navigator->SetUsesPathfinding(true);
        start = Time::GameTime();
    }

    RecordingNavigator* navigator = nullptr;
    std::vector<float> stuckTimes;
    float start = 0;
};

TEST_F(NavigatorTest, OwnsAMoveTargetUnderTheNavigationManager) {
    Transform* target = navigator->MoveTarget();
    ASSERT_TRUE(target);
    EXPECT_EQ(target->Name(), "Walker_MoveTarget");
    // Kept apart from the walker's own transform, so the target does not travel along when the
    // walker moves.
    EXPECT_EQ(target->Parent(), orvane::Navigation::Instance()->TargetsTransform());
    EXPECT_EQ(target->Parent()->Parent()->Name(), "(NAVIGATION)");
}

TEST_F(NavigatorTest, MoveSpeedMultiplierStaysWithinZeroAndOne) {
    // NaN is listed because it fails every ordered comparison, so a plain clamp could let it
    // through; here it has to read as 0. The last case leaves 0.4 in place for the speed below: 4
    // * 0.4 = 1.6.
    const struct {
        float written;
        float read;
    } cases[] = {{1.5f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}, {0.4f, 0.4f}};
    for (const auto& c : cases) {
        navigator->SetMoveSpeedMultiplier(c.written);
        EXPECT_FLOAT_EQ(navigator->MoveSpeedMultiplier(), c.read) << c.written;
    }
    navigator->SetMoveSpeed(4);
    EXPECT_FLOAT_EQ(navigator->ActualMoveSpeed(), 1.6f);
}

TEST_F(NavigatorTest, VelocityAndForwardIgnoreUnusableVectors) {
    navigator->SetVelocity({1, 2, 3});
    // A vector with an infinite or NaN part is refused as a whole, so the last usable velocity
    // stays.
    navigator->SetVelocity({std::numeric_limits<float>::infinity(), 0, 0});
    navigator->SetVelocity({std::nanf(""), 0, 0});
    EXPECT_EQ(navigator->Velocity(), Vector3(1, 2, 3));

    navigator->SetForward({1, 5, 0});
    EXPECT_LT(Vector3::Distance(navigator->Forward(), Vector3::Right()), 1e-5f)
        << "the vertical part is dropped";
    // About 0.0014 long, too short to give a direction; the navigator keeps facing right and does
    // not turn to the diagonal.
    navigator->SetForward({0.001f, 0, 0.001f});
    EXPECT_LT(Vector3::Distance(navigator->Forward(), Vector3::Right()), 1e-5f);
}

TEST_F(NavigatorTest, TargetTypeFollowsWhatWasGiven) {
    auto* dummy = SceneObject::Create("Dummy")->AddComponent<orvane::DummyNavigator>();
    // Only the move target goes to the point; the dummy stays at the origin and never counts as
    // moving.
    dummy->MoveTo(Vector3(3, 0, 3), true);
    EXPECT_EQ(dummy->CurrentTargetType(), orvane::NavigatorTargetType::Transform) << "its target is itself";
    EXPECT_EQ(dummy->MoveTarget()->Position(), Vector3(3, 0, 3));
    EXPECT_EQ(dummy->transform()->Position(), Vector3::Zero());
    EXPECT_FALSE(dummy->IsMoving());
    dummy->SetMoveSpeed(7);
    EXPECT_FLOAT_EQ(dummy->MoveSpeed(), 7);
    EXPECT_EQ(dummy->GetCornerAtIndex(3), dummy->Position());
}

TEST_F(NavigatorTest, ANavigatorThatStopsMovingNeverGetsStuck) {
    StartMoving();
    // Cleared before the first frame, so the three seconds, six times the stuck delay, pass
    // without any movement being expected.
    navigator->moving = false;
    StepSeconds(3);
    EXPECT_TRUE(stuckTimes.empty());
    EXPECT_FALSE(navigator->IsStuck());
}

TEST_F(NavigatorTest, StayingInPlaceWhileMovingGetsStuckEveryOneAndAHalfSeconds) {
    StartMoving();
    // One frame at the origin fixes the reference point before the small shift.
    Step();
    // 0.07 squared is 0.0049, just under the limit, so this still counts as staying in place.
    navigator->transform()->SetPosition({0.07f, 0, 0}); // within 0.005 squared
    StepSeconds(0.45f);
    EXPECT_TRUE(stuckTimes.empty());
    StepSeconds(0.1f);
    ASSERT_EQ(stuckTimes.size(), 1u);
    EXPECT_NEAR(stuckTimes[0] - start, 0.5f, 0.02f);
    EXPECT_TRUE(navigator->IsStuck());
    // The stuck state lasts one second and then another 0.5 s of standing still is needed, which
    // gives the 1.5 s between events.
    StepSeconds(1.0f);
    EXPECT_FALSE(navigator->IsStuck()) << "cleared after a second, without an event";
    EXPECT_EQ(stuckTimes.size(), 1u);
    StepSeconds(0.5f);
    ASSERT_EQ(stuckTimes.size(), 2u);
    EXPECT_NEAR(stuckTimes[1] - stuckTimes[0], 1.5f, 0.04f);
}

TEST_F(NavigatorTest, OnACompletePathTurningOrMovingKeepsItFree) {
    StartMoving();
    Step();
    // 0.08 squared is 0.0064, just over the limit of 0.005, so this counts as progress and
    // restarts the wait.
    navigator->transform()->SetPosition({0.08f, 0, 0});
    StepSeconds(0.3f);
    navigator->SetRotation(Quaternion::Euler(0, 30, 0));
    // By now 0.7 s have passed since the shift but only 0.4 s since the turn, so silence here
    // proves that turning restarts the wait too.
    StepSeconds(0.4f);
    EXPECT_TRUE(stuckTimes.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(stuckTimes.size(), 1u) << "0.5 s after the last turn";
}

TEST_F(NavigatorTest, OnAPartialPathItGetsStuckEvenWhileTurning) {
    navigator->status = NavMeshPathStatus::PathPartial;
    StartMoving();
    for (int frame = 0; frame < 40; ++frame) {
        // On a complete path both the turn and the jump of 0.3 would count as progress. On a
        // partial one turning is ignored and the distance limit is wider, so hopping between two
        // near points is still being stuck.
        navigator->SetRotation(Quaternion::Euler(0, frame * 10.0f, 0));
        navigator->transform()->SetPosition({0.3f * (frame % 2), 0, 0}); // 0.09 squared, below 0.15
        Step();
    }
    EXPECT_EQ(stuckTimes.size(), 1u);
}

TEST_F(NavigatorTest, TurningPathFindingOnOrStuckCheckingOffLeavesTheStuckState) {
    StartMoving();
    StepSeconds(0.6f);
    ASSERT_TRUE(navigator->IsStuck());
    // Off and on again clears the state and starts a fresh wait: the next event comes 0.5 s after
    // this, not 1.5 s after the first.
    navigator->SetUsesPathfinding(false);
    navigator->SetUsesPathfinding(true);
    EXPECT_FALSE(navigator->IsStuck());
    const float restart = Time::GameTime();
    StepSeconds(0.6f);
    ASSERT_EQ(stuckTimes.size(), 2u);
    EXPECT_NEAR(stuckTimes[1] - restart, 0.5f, 0.02f);

    // Leaves the stuck state at once and raises no further event.
    navigator->SetCheckStuck(false);
    EXPECT_FALSE(navigator->IsStuck());
    EXPECT_EQ(stuckTimes.size(), 2u);
}

TEST_F(NavigatorTest, DisablingWhileOnAnOffMeshLinkAsksToCancelIt) {
    auto* link = SceneObject::Create("Link")->AddComponent<TestLink>();
    std::vector<bool> changes;
    navigator->CurrentOffMeshLinkChanged.Subscribe([&](bool has) { changes.push_back(has); });
    navigator->SetUsesPathfinding(true);
    navigator->SetCurrentOffMeshLink(link);
    EXPECT_EQ(navigator->CurrentOffMeshLink(), link);
    // Disabling raises the cancel flag and turns path finding off; the flag is what carries the
    // request.
    navigator->SetEnabled(false);
    EXPECT_TRUE(navigator->CancelCurrentOffMeshLink());
    EXPECT_FALSE(navigator->UsesPathfinding());
    navigator->SetCurrentOffMeshLink(nullptr);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    // Lowered by hand, so that a raised flag at the end could only come from the second disabling.
    navigator->SetCancelCurrentOffMeshLink(false);
    navigator->SetEnabled(true);
    navigator->SetEnabled(false);
    EXPECT_FALSE(navigator->CancelCurrentOffMeshLink()) << "no link, nothing to cancel";
}

TEST_F(NavigatorTest, RadiusIsTheManagersForTheSize) {
    // The navigator is given only a size; the radius of 1 is looked up from that.
    navigator->SetSize(orvane::NavigatorSize::Large);
    EXPECT_FLOAT_EQ(navigator->Radius(), 1.0f);
}

} // namespace navigator_test
