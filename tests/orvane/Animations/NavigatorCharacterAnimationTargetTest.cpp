/*
 * Checks the values that a navigator's animation target reports: speed, movement state, falling
 * and ground slope. A stub navigator lets the tests set the state flags directly, while speed and
 * gravity use go through the inherited setters. For the slope, a walker is placed on a tilted box
 * and one step is run, so that the ground detector has a current hit before the value is read.
 */
#include "orvane/Animations/NavigatorCharacterAnimationTarget.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "orvane/Navigation/DummyNavigator.h"
#include "orvane/Navigation/Ground/GroundBehaviourDetector.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using orvane::NavigatorCharacterAnimationTarget;

namespace navigator_animation_target_test {

// Replaces only the three state queries. It starts grounded, so a new walker does not count as
// falling.
class StateNavigator : public orvane::DummyNavigator {
    ENGINE_OBJECT(StateNavigator, orvane::DummyNavigator)
public:
    StateNavigator() = default;
    bool moving = false, turning = false, grounded = true;
    bool IsMoving() const override { return moving; }
    bool IsTurning() const override { return turning; }
    bool IsGrounded() const override { return grounded; }
};
ENGINE_REGISTER_TYPE(StateNavigator)

class NavigatorCharacterAnimationTargetTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to be the layer number that StandOnSlope gives its box, so that the slope counts as
        // ground.
        LayerMask::SetLayerName(23, "Terrain.Ground");
    }
    NavigatorCharacterAnimationTarget* MakeWalker(bool withDetector) {
        walker = SceneObject::Create("Walker");
        navigator = walker->AddComponent<StateNavigator>();
        // Added before the target component, so the detector is already there when that is
        // created. Without it the member keeps its previous value.
        if (withDetector) detector = walker->AddComponent<orvane::GroundBehaviourDetector>();
        return walker->AddComponent<NavigatorCharacterAnimationTarget>();
    }
    // A slope tilted by `degrees` about x (negative: rising towards +z), with the walker on it.
    SceneObject* StandOnSlope(float degrees) {
        SceneObject* ground = SceneObject::Create("Slope");
        ground->SetLayer(23);
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(10.f, 1.f, 10.f));
        ground->transform()->SetRotation(Quaternion::Euler(degrees, 0.f, 0.f));
        // The box is 1 thick and centred on the origin, so half a unit along its own up axis is
        // the middle of its top face. At -45 degrees that is about (0, 0.354, -0.354).
        walker->transform()->SetPosition(ground->transform()->Up() * 0.5f);
        return ground;
    }
    SceneObject* walker = nullptr;
    StateNavigator* navigator = nullptr;
    orvane::GroundBehaviourDetector* detector = nullptr;
};

TEST_F(NavigatorCharacterAnimationTargetTest, ReadsTheNavigatorsSetSpeedAndState) {
    NavigatorCharacterAnimationTarget* target = MakeWalker(false);
    navigator->SetMoveSpeed(4.f);
    navigator->SetMoveSpeedMultiplier(0.5f);
    navigator->moving = true;
    // Set speed times multiplier, 4 * 0.5 = 2.
    EXPECT_FLOAT_EQ(target->MoveSpeed(), 2.f);
    EXPECT_TRUE(target->IsMoving());
    EXPECT_FALSE(target->IsTurning());

    struct Case {
        bool grounded, useGravity;
        Vector3 gravity;
        bool falling;
    };
    // Falling takes all three: off the ground, gravity in use, and gravity that is not negligible.
    // The last two rows bracket the threshold, with 0.09 too weak and 0.11 enough.
    const Case cases[] = {
        {false, true, Vector3(0.f, -9.81f, 0.f), true},   {true, true, Vector3(0.f, -9.81f, 0.f), false},
        {false, false, Vector3(0.f, -9.81f, 0.f), false}, {false, true, Vector3(0.f, -0.09f, 0.f), false},
        {false, true, Vector3(0.f, -0.11f, 0.f), true},
    };
    for (const Case& c : cases) {
        navigator->grounded = c.grounded;
        navigator->SetUseGravity(c.useGravity);
        Physics::SetGravity(c.gravity);
        EXPECT_EQ(target->IsFalling(), c.falling) << c.grounded << c.useGravity << c.gravity.y;
    }
}

TEST_F(NavigatorCharacterAnimationTargetTest, TheGroundSlopeIsPositiveFacingUphill) {
    NavigatorCharacterAnimationTarget* target = MakeWalker(true);
    EXPECT_TRUE(target->UsesGroundSlope());
    // The values match sin(angle) / sin(45), limited to the range -1 to 1. For 20 degrees that is
    // 0.342 / 0.7071 = 0.4837; for 60 it would be 1.22 and is cut to 1. The walker keeps facing
    // +z, so a negative tilt is uphill.
    const std::pair<float, float> slopes[] = {
        {-45.f, 1.f}, {45.f, -1.f}, {0.f, 0.f}, {-20.f, 0.4837f}, {-60.f, 1.f}};
    for (auto [degrees, expected] : slopes) {
        SCOPED_TRACE(degrees);
        SceneObject* slope = StandOnSlope(degrees);
        Step();
        ASSERT_TRUE(detector->CurrentGroundHit().has_value());
        EXPECT_NEAR(target->GroundSlope(), expected, 1e-3f);
        // Removed at once, because the next box takes the same place and the step after the loop
        // must find no ground.
        Object::DestroyImmediate(slope);
    }
    Step();
    EXPECT_FLOAT_EQ(target->GroundSlope(), 0.f) << "no ground hit";

    StandOnSlope(-45.f);
    Step();
    // The walker now stands on a slope that would read 1, so the 0 below can only come from the
    // setting.
    testing_support::SetField(target, "_usesGroundSlope", false);
    EXPECT_FALSE(target->UsesGroundSlope());
    EXPECT_FLOAT_EQ(target->GroundSlope(), 0.f);
    EXPECT_FLOAT_EQ(MakeWalker(false)->GroundSlope(), 0.f) << "no ground detector";
}

} // namespace navigator_animation_target_test
