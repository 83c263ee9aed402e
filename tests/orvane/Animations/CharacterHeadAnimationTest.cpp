/*
 * Checks how a character's head bone turns towards a target over simulated frames. SetUp hangs a
 * head bone under the rig's model and gives it a component that writes the animated pose;
 * AddHeadAnimation then puts the component under test on the model. The tests place a target by
 * yaw and pitch, step time until the motion settles, and read the bone's forward axis back as
 * angles. The bone must exist before either helper runs, since one binds it and the other measures
 * from its position.
 */
#include "orvane/Animations/CharacterHeadAnimation.h"

#include "CharacterRig.h"
#include "engine/math/Mathf.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

using namespace engine;
using character_test_support::CharacterRig;
using orvane::CharacterHeadAnimation;

namespace head_animation_test {

// Stands in for the animator: poses the head bone at the start of every frame.
class AnimatedPose : public Behaviour {
    ENGINE_OBJECT(AnimatedPose, Behaviour)
public:
    AnimatedPose() = default;
    Quaternion pose = Quaternion::Identity();

protected:
    // Writing the rotation again in each update erases the turn applied in the frame before, so
    // once the head animation stops writing, the bone shows exactly this pose.
    void Update() override { transform()->SetLocalRotation(pose); }
};
ENGINE_REGISTER_TYPE(AnimatedPose)

class CharacterHeadAnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rig = CharacterRig::Make();
        head = SceneObject::Create("Head", rig.model->transform());
        head->transform()->SetLocalPosition(Vector3(0.f, 1.6f, 0.f));
        animated = head->AddComponent<AnimatedPose>();
    }
    // The head animation is set up (as content would) before it is created.
    CharacterHeadAnimation* AddHeadAnimation(const Vector3& correction = Vector3::Zero()) {
        // The model stays inactive while the component is added and its two fields are filled, so
        // that its start-up on reactivation already finds the bone and the correction.
        rig.model->SetActive(false);
        auto* animation = rig.model->AddComponent<CharacterHeadAnimation>();
        testing_support::SetField(animation, "_headTransform", "#head", {{"head", head->transform()}});
        testing_support::SetField(animation, "_headTransformEulerCorrection",
                                  Json::array({correction.x, correction.y, correction.z}));
        rig.model->SetActive(true);
        return animation;
    }
    // A target at `yaw` degrees to the right of the facing and `pitch` degrees up, 3 units away.
    Transform* MakeTarget(float yaw, float pitch = 0.f) {
        // Yaw 0 and pitch 0 give +z, the way the unrotated rig faces. Yaw 45 gives (0.707, 0,
        // 0.707), so with the head at height 1.6 the target stands at about (2.12, 1.6, 2.12).
        const float y = yaw * Mathf::Deg2Rad, p = pitch * Mathf::Deg2Rad;
        const Vector3 direction(std::sin(y) * std::cos(p), std::sin(p), std::cos(y) * std::cos(p));
        Transform* target = SceneObject::Create("Target")->transform();
        target->SetPosition(head->transform()->Position() + direction * 3.f);
        return target;
    }
    // Undoes the yaw of MakeTarget: 0 along +z, positive towards +x. The length of the vector
    // cancels out.
    float Yaw(const Vector3& direction) const {
        return std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
    }
    // Normalised first, because y is the sine of the pitch only in a vector of length 1.
    float Pitch(const Vector3& direction) const {
        return std::asin(direction.Normalized().y) * Mathf::Rad2Deg;
    }
    Vector3 Facing() const { return head->transform()->Forward(); }

    CharacterRig rig;
    SceneObject* head = nullptr;
    AnimatedPose* animated = nullptr;
};

struct LookCase {
    const char* what;
    float yaw, pitch;
    Vector3 offset;
    float expectedYaw, expectedPitch;
};

TEST_F(CharacterHeadAnimationTest, LooksAtTheTargetWithinTheMaximumAngle) {
    // In the offset case the target is straight ahead at 3 units and the aim point moves 1.5 to
    // the side, so the yaw is atan2(1.5, 3) = 26.57 degrees.
    const LookCase cases[] = {
        {"45 degrees: followed fully", 45.f, 0.f, Vector3::Zero(), 45.f, 0.f},
        {"up and to the side: followed fully", 30.f, 20.f, Vector3::Zero(), 30.f, 20.f},
        // The direction to the target (3 long) turned to 60 degrees from the (unit) facing, then
        // blended towards the facing by t = 80/180: atan2(3 sin 60 (1 - t), 3 cos 60 (1 - t) + t).
        {"80 degrees: limited, blended back", 80.f, 0.f, Vector3::Zero(), 48.48f, 0.f},
        {"beyond 90 degrees: looks ahead", 100.f, 0.f, Vector3::Zero(), 0.f, 0.f},
        {"offset from the target", 0.f, 0.f, Vector3(1.5f, 0.f, 0.f), 26.57f, 0.f},
    };
    CharacterHeadAnimation* animation = AddHeadAnimation();
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.what);
        animation->SetHeadTrackingTarget(MakeTarget(c.yaw, c.pitch), c.offset);
        // The cases share one component, so the head starts from where the previous case left it
        // and needs time to settle.
        StepSeconds(2.f);
        EXPECT_NEAR(Yaw(Facing()), c.expectedYaw, 0.3f);
        EXPECT_NEAR(Pitch(Facing()), c.expectedPitch, 0.3f);
    }
    // The 48.48 degrees expected above hold only for this limit.
    EXPECT_FLOAT_EQ(animation->HeadMaxAngle(), 60.f);
}

TEST_F(CharacterHeadAnimationTest, LeavesTheAnimatedPoseAloneUntilATargetIsSetAnd2SecondsAfterItGoes) {
    // Roll leaves the forward axis where it is, so the facing is a plain yaw of 20. It would be
    // lost if the rotation were rebuilt from a direction alone.
    animated->pose = Quaternion::Euler(0.f, 20.f, 15.f);
    CharacterHeadAnimation* animation = AddHeadAnimation();
    Step(5);
    EXPECT_EQ(head->transform()->LocalRotation(), animated->pose) << "untouched, roll included";

    Transform* target = MakeTarget(-30.f);
    animation->SetHeadTrackingTarget(target);
    StepSeconds(1.f);
    // The target lies 50 degrees from the animated yaw of 20, which is within the limit, so the
    // head has to leave the pose clearly.
    EXPECT_GT(Quaternion::Angle(head->transform()->LocalRotation(), animated->pose), 10.f);
    Object::Destroy(target->sceneObject());
    // Gives the destruction and the component's own update time to happen before the target is
    // read.
    Step(2);
    EXPECT_EQ(animation->HeadTrackingTarget(), nullptr) << "a destroyed target is cleared";
    StepSeconds(1.f);
    EXPECT_NEAR(Yaw(Facing()), 20.f, 1.f) << "back to the animated facing";
    // Brings the time since the destruction to just over 2 seconds. Exact equality is expected
    // from here on, where the check before allowed a degree for the blend.
    StepSeconds(1.1f);
    EXPECT_EQ(head->transform()->LocalRotation(), animated->pose) << "2 s later the animator has it alone";
}

TEST_F(CharacterHeadAnimationTest, APausedCharacterLooksAhead) {
    CharacterHeadAnimation* animation = AddHeadAnimation();
    animation->SetHeadTrackingTarget(MakeTarget(40.f));
    StepSeconds(1.f);
    EXPECT_NEAR(Yaw(Facing()), 40.f, 0.5f);
    {
        // The pause lasts as long as this object lives, so the closing brace ends it and the head
        // must find the target again without a new call.
        auto pauser = rig.character->ProceduralAnimationsPauser();
        StepSeconds(1.f);
        EXPECT_NEAR(Yaw(Facing()), 0.f, 0.5f);
        EXPECT_NE(animation->HeadTrackingTarget(), nullptr) << "the target stays";
    }
    StepSeconds(1.f);
    EXPECT_NEAR(Yaw(Facing()), 40.f, 0.5f);
}

TEST_F(CharacterHeadAnimationTest, AimsTheFaceAxisGivenByTheCorrection) {
    // The bone's face points along its local right axis.
    CharacterHeadAnimation* animation = AddHeadAnimation(Vector3(0.f, 90.f, 0.f));
    animation->SetHeadTrackingTarget(MakeTarget(60.f));
    StepSeconds(2.f);
    // The correction is applied in the bone's own space, then the bone's rotation. With the bone
    // at -30 degrees the face is at -30 + 90 = 60, on the target.
    const Vector3 face =
        head->transform()->Rotation() * (Quaternion::Euler(0.f, 90.f, 0.f) * Vector3::Forward());
    EXPECT_NEAR(Yaw(face), 60.f, 0.3f) << "30 degrees from the animated face direction";
    EXPECT_NEAR(Yaw(Facing()), -30.f, 0.3f) << "the bone itself stays turned from its face";
}

} // namespace head_animation_test
