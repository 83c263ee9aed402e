/*
 * Drives a capsule-shaped character with explicit moves and checks where it ends up, whether it
 * counts as grounded and which sides it touched. The fixture lays a floor with its top at y = 0,
 * and a helper makes characters whose dimensions give the round numbers used in the expectations.
 * Most tests begin with a small downward move, since a new character is not grounded until a move
 * has met the floor. Trigger entry is the exception to this direct style: it is reported by the
 * physics steps that follow a move.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/NavigationTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;
using testing_support::MakeBlock;
using testing_support::MakeFloor;

namespace character_controller_test {

// Counts trigger entries on the object it is added to, so a test can tell one entry from none or
// from repeated ones.
class TriggerCount : public Behaviour, public ITriggerHandler {
    ENGINE_OBJECT(TriggerCount, Behaviour)
public:
    void OnTriggerEnter(Collider*) override { ++entered; }
    int entered = 0;
};
ENGINE_REGISTER_TYPE(TriggerCount)

class CharacterControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MakeFloor(40, 40);
    }

    // Radius and skin add up to 0.5, the distance kept from walls. Vertically the capsule runs
    // from 0.05 to 1.95 above the object's position, and the skin fills the lowest 0.05, so a
    // character standing on the floor has y = 0.
    CharacterController* Make(const Vector3& position, const char* name = "Character") {
        auto* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        auto* controller = object->AddComponent<CharacterController>();
        controller->SetRadius(0.45f);
        controller->SetSkinWidth(0.05f);
        controller->SetHeight(1.9f);
        controller->SetCenter({0, 1, 0});
        controller->SetStepOffset(0.4f);
        return controller;
    }
};

TEST_F(CharacterControllerTest, FallsOntoTheGroundAndStandsOnItsSkin) {
    CharacterController* controller = Make({0, 1, 0});
    EXPECT_FALSE(controller->IsGrounded());
    // Asks for 3 down from a height of 1; the floor cuts the move short.
    const CollisionFlags flags = controller->Move({0, -3, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_TRUE(controller->IsGrounded());
    // The capsule's bottom lies 0.05 above the object's position (centre 1, half height 0.95).
    EXPECT_NEAR(controller->transform()->Position().y, 0.0f, 0.01f);

    controller->Move({1, 0, 0});
    EXPECT_TRUE(controller->IsGrounded()) << "a grounded walk gives its step back on the ground";
    controller->Move({0, 1, 0});
    EXPECT_FALSE(controller->IsGrounded());
    EXPECT_EQ(controller->GetCollisionFlags(), CollisionFlags::None);
    // The two sideways moves of 1 add up to x = 2, which shows that neither was shortened.
    controller->Move({1, 0, 0});
    EXPECT_FALSE(controller->IsGrounded()) << "in the air a sideways move meets no ground";
    EXPECT_NEAR(controller->transform()->Position().x, 2.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, SlidesAlongWallsAndStepsUpLowLedgesOnly) {
    MakeBlock("Wall", {3, 2, 0}, {1, 4, 20});
    CharacterController* controller = Make({0, 0.05f, 0});
    controller->Move({0, -0.1f, 0});
    ASSERT_TRUE(controller->IsGrounded());
    // The wall's near face is at x = 2.5, so the move of 4 along x is blocked while the part along
    // z can go on.
    controller->Move({4, -0.01f, 2});
    const Vector3 p = controller->transform()->Position();
    EXPECT_NEAR(p.x, 2.5f - 0.5f, 0.02f) << "stopped a radius and a skin from the wall";
    EXPECT_GT(p.z, 0.5f) << "and slid along it";
    EXPECT_TRUE(HasFlag(controller->GetCollisionFlags(), CollisionFlags::Sides));

    struct Case {
        float ledge;
        bool climbs;
    };
    // The step offset is 0.4, so a ledge of 0.3 can be climbed and one of 0.7 cannot.
    for (const Case c : {Case{0.3f, true}, Case{0.7f, false}}) {
        // Centred at half its height, so its top lies at c.ledge; along z it runs from 8 to 12.
        auto* ledge = MakeBlock("Ledge", {0, c.ledge / 2, 10}, {4, c.ledge, 4});
        CharacterController* walker = Make({0, 0, 6}, "Walker");
        walker->Move({0, -0.1f, 0});
        // Sixty moves of 0.1 would carry the walker from z = 6 to 12; the small downward part
        // keeps it pressed to the ground.
        for (int i = 0; i < 60; ++i)
            walker->Move({0, -0.05f, 0.1f});
        const Vector3 end = walker->transform()->Position();
        if (c.climbs) {
            EXPECT_NEAR(end.y, c.ledge, 0.02f) << c.ledge;
            EXPECT_GT(end.z, 9);
        } else {
            EXPECT_NEAR(end.y, 0, 0.02f) << c.ledge;
            // Blocked half a unit, radius plus skin, before the ledge's face at z = 8.
            EXPECT_NEAR(end.z, 8 - 0.5f, 0.05f);
        }
        // Both go at once, as the next case puts its ledge and walker in the same places.
        Object::DestroyImmediate(ledge);
        Object::DestroyImmediate(walker->sceneObject());
    }
}

TEST_F(CharacterControllerTest, DoesNotWalkUpSlopesSteeperThanItsLimit) {
    for (const float angle : {30.0f, 60.0f}) {
        auto* ramp = MakeBlock("Ramp", {0, 0, 5}, {4, 0.2f, 10});
        // The ramp turns about its centre at floor height, so its lower half sinks below the floor
        // and its upper face comes out just short of z = 5.
        ramp->transform()->SetRotation(Quaternion::Euler(-angle, 0, 0));
        CharacterController* walker = Make({0, 0, 0}, "Walker");
        walker->SetSlopeLimit(45);
        walker->Move({0, -0.1f, 0});
        // Eighty moves of 0.1 reach for z = 8. On the 30 degree ramp the surface there is about 3
        // * 0.577 + 0.115 = 1.85 high, above the 1.5 asked for.
        for (int i = 0; i < 80; ++i)
            walker->Move({0, -0.05f, 0.1f});
        if (angle < 45)
            EXPECT_GT(walker->transform()->Position().y, 1.5f) << angle;
        else
            EXPECT_LT(walker->transform()->Position().y, 0.45f) << angle;
        Object::DestroyImmediate(ramp);
        Object::DestroyImmediate(walker->sceneObject());
    }
}

TEST_F(CharacterControllerTest, RecoversFromOverlapsAndBlocksOtherCharacters) {
    MakeBlock("Crate", {0.6f, 1, 0}, {1, 2, 1});
    CharacterController* stuck = Make({0, 0, 0}, "Stuck");
    // The crate's face is at x = 0.1, so a capsule of radius 0.45 at x = 0 starts 0.35 deep in it.
    // The tiny move is enough to resolve the overlap.
    stuck->Move({0, -0.01f, 0});
    EXPECT_LT(stuck->transform()->Position().x, 0.1f - 0.45f) << "pushed out of the crate";

    CharacterController* standing = Make({0, 0, 5}, "Standing");
    CharacterController* walker = Make({0, 0, 2}, "Walker");
    // Would end at z = 6, beyond the standing character at 5; it stops at 5 - (0.45 + 0.45 + 0.05)
    // = 4.05.
    walker->Move({0, -0.01f, 4});
    EXPECT_NEAR(walker->transform()->Position().z, 5 - 0.95f, 0.01f) << "two radiuses and a skin apart";
    standing->SetDetectCollisions(false);
    // The full 4 is covered this time, from 4.05 to 8.05.
    walker->Move({0, -0.01f, 4});
    EXPECT_NEAR(walker->transform()->Position().z, 8.05f, 0.01f) << "passes through";

    stuck->SetEnabled(false);
    const Vector3 before = stuck->transform()->Position();
    // A disabled controller reports no contact and leaves the position exactly as it was.
    EXPECT_EQ(stuck->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(stuck->transform()->Position(), before);
}

TEST_F(CharacterControllerTest, EntersTriggersAsAMovingBody) {
    auto* zone = SceneObject::Create("Zone");
    zone->transform()->SetPosition({0, 1, 5});
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* count = zone->AddComponent<TriggerCount>();
    CharacterController* walker = Make({0, 0, 0});
    // Each frame lasts one fixed step, so physics gets to run; the count of 0 shows the walker
    // starts outside the zone.
    Step(2, Time::FixedDeltaTime());
    EXPECT_EQ(count->entered, 0);
    walker->Move({0, 0, 5});
    Step(2, Time::FixedDeltaTime());
    // Still 1 after two steps: staying inside does not count as entering again.
    EXPECT_EQ(count->entered, 1);
}

TEST_F(CharacterControllerTest, CapsuleCastsMeetTheNearestCollider) {
    MakeBlock("Near", {0, 1, 5}, {2, 2, 1});
    MakeBlock("Far", {0, 1, 9}, {2, 2, 1});
    RaycastHit hit;
    // The capsule's front starts at z = 0.5 and the near block's face is at 4.5, hence a distance
    // of 4; a reach of 3.9 falls just short.
    ASSERT_TRUE(Physics::CapsuleCast({0, 1, 0}, {0, 2, 0}, 0.5f, {0, 0, 1}, hit, 20));
    EXPECT_EQ(hit.collider()->Name(), "Near");
    EXPECT_NEAR(hit.distance, 4.0f, 0.01f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(Physics::CapsuleCast({0, 1, 0}, {0, 2, 0}, 0.5f, {0, 0, 1}, hit, 3.9f));
    // At z = 4.2 the capsule reaches to 4.7, into the near block, while its bottom at y = 0.5
    // clears the floor, so one collider is found.
    EXPECT_EQ(Physics::OverlapCapsule({0, 1, 4.2f}, {0, 2, 4.2f}, 0.5f).size(), 1u);
}

} // namespace character_controller_test
