/*
 * Steps the small decorative components (floating, back-and-forth motion, sliding reflection,
 * pulsing scale, random clip start) through fixed frames and compares the transform or animator
 * with values worked out by hand. Components are put on an inactive object, get their fields from
 * JSON by name and start when the object is activated. Frame counts stand for times, so the
 * expected values depend on the frame length. Where disabling is tested, the components differ:
 * floating returns to its start, the back-and-forth motion stays where it is.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Animations/FloatingAnimation.h"
#include "game/Animations/MoveYoyoAnimation.h"
#include "game/Animations/RandomizeAnimationTime.h"
#include "game/Animations/ReflectionAnimation.h"
#include "game/Animations/ScaleYoyoAnimation.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;
using testing_support::SetField;

namespace decorative_animations_test {

// Twenty frames make one second, so Step(20, Dt) below means 1 s and 40 frames mean 2 s.
constexpr float Dt = 0.05f;

class DecorativeAnimationsTest : public testing_support::EngineTest {
protected:
    // An inactive object with the component, its fields set; activating it starts it.
    template <class T>
    T* Make(SceneObject* object, const Json& fields) {
        // Must come before AddComponent: on an active object the component could start with its
        // default fields.
        object->SetActive(false);
        auto* component = object->AddComponent<T>();
        for (const auto& [name, value] : fields.items())
            SetField(component, name, value);
        return component;
    }
    template <class T>
    T* Make(const Json& fields) {
        // Names the new object after the component's type.
        return Make<T>(SceneObject::Create(T::StaticType().Name()), fields);
    }
};

TEST_F(DecorativeAnimationsTest, FloatingGoesFromTheTopDownAndBackAndRestsAtTheTopWhenDisabled) {
    auto* parent = SceneObject::Create("Raft");
    // Away from the origin, so that local and world heights differ and a mix-up of the two would
    // show.
    parent->transform()->SetPosition({0, 10, 0});
    auto* child = SceneObject::Create("Barrel", parent->transform());
    auto* floating =
        Make<game::FloatingAnimation>(child, Json::parse(R"({"_minY": -1, "_maxY": 1, "_loopDuration": 2})"));
    child->SetActive(true);
    EXPECT_FLOAT_EQ(child->transform()->LocalPosition().y, 1.f) << "starts at the top at once";
    float lowest = 1.f;
    // Stepping frame by frame records the lowest point on the way, which catches an overshoot that
    // the final position alone would hide.
    for (int i = 0; i < 40; ++i) {
        Step(1, Dt);
        lowest = std::min(lowest, child->transform()->LocalPosition().y);
    }
    EXPECT_NEAR(child->transform()->LocalPosition().y, -1.f, 1e-4f) << "at the bottom after 2 s";
    EXPECT_GE(lowest, -1.f);
    Step(20, Dt);
    EXPECT_NEAR(child->transform()->LocalPosition().y, 0.f, 1e-4f) << "half way back, eased in and out";
    Step(20, Dt);
    EXPECT_NEAR(child->transform()->LocalPosition().y, 1.f, 1e-4f) << "back up after 4 s";
    // Half a second into the next descent the object has left the top, so the check after
    // disabling proves a real jump back.
    Step(10, Dt);
    floating->SetEnabled(false);
    EXPECT_FLOAT_EQ(child->transform()->LocalPosition().y, 1.f) << "rests where the loop starts";
    EXPECT_FALSE(Tweens::IsTweening(child->transform()));
    Step(5, Dt);
    EXPECT_FLOAT_EQ(child->transform()->LocalPosition().y, 1.f);

    // In world space, the height is the world one.
    auto* world = SceneObject::Create("Buoy", parent->transform());
    Make<game::FloatingAnimation>(world, Json::parse(R"({"_minY": 3, "_maxY": 4, "_isLocal": false})"));
    world->SetActive(true);
    // Were the height taken as local, the parent at 10 would put the object at 14.
    EXPECT_FLOAT_EQ(world->transform()->Position().y, 4.f);
}

TEST_F(DecorativeAnimationsTest, FloatingOnTheInterfaceRaisesTheAnchoredHeight) {
    auto* rect = RectTransform::Create("Badge");
    Make<game::FloatingAnimation>(
        rect->sceneObject(),
        Json::parse(R"({"_minY": 0, "_maxY": 20, "_loopDuration": 1, "_isWorldSpace": false})"));
    rect->sceneObject()->SetActive(true);
    // With _isWorldSpace off the loop begins at _minY and rises, the reverse of the test above.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0.f);
    Step(20, Dt);
    EXPECT_NEAR(rect->AnchoredPosition().y, 20.f, 1e-3f);
    // Deactivating the whole object resets the height just as disabling the component does.
    rect->sceneObject()->SetActive(false);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0.f);
}

TEST_F(DecorativeAnimationsTest, MoveYoyoReachesTheEndAndComesBackEachCycleAndStopsWhereItIs) {
    auto* yoyo = Make<game::MoveYoyoAnimation>(Json::parse(
        R"({"_startPosition": [0, 1, 0], "_endPosition": [4, 1, 0], "_duration": 1, "_isLocal": true})"));
    Transform* t = yoyo->transform();
    yoyo->sceneObject()->SetActive(true);
    EXPECT_EQ(t->LocalPosition(), Vector3(0, 1, 0));
    for (int frame = 1; frame <= 50; ++frame) {
        Step(1, Dt);
        // A full cycle is two legs of 1 s, so the time wraps at 2 s: frame 50, at 2.5 s, is
        // compared with 0.5 s.
        const float elapsed = std::fmod(static_cast<float>(frame) * Dt, 2.f);
        const float p = EaseFunction::Evaluate(Ease::InOutFlash, elapsed, 2.f, 2.f, 0.f);
        ASSERT_NEAR(t->LocalPosition().x, 4.f * p, 1e-3f) << frame;
        if (frame == 20) {
            EXPECT_NEAR(t->LocalPosition().x, 4.f, 1e-3f) << "at the end half way through the cycle";
        }
        if (frame == 40) {
            EXPECT_NEAR(t->LocalPosition().x, 0.f, 1e-3f) << "back at the start";
        }
    }
    const Vector3 stopped = t->LocalPosition();
    // Frame 50 lies between the two ends, so staying put cannot be confused with a return to the
    // start.
    yoyo->SetEnabled(false);
    Step(5, Dt);
    EXPECT_EQ(t->LocalPosition(), stopped);
}

TEST_F(DecorativeAnimationsTest, AReflectionSlidesOnUntilItsDelayThenStartsOver) {
    struct Case {
        float delay;
        float farthest;
        // The slide covers 2 units per second from x = 1 and carries on past _endPosition until
        // the delay is over. A delay of 1 s reaches 1 + 2 × 1 = 3 and restarts 9 times in 9.5 s;
        // one of 3 s reaches 1 + 2 × 3 = 7 and restarts 3 times.
        int restarts; // in 9.5 s
    } cases[] = {{1.f, 3.f, 9}, {3.f, 7.f, 3}};
    for (const Case& c : cases) {
        Restart();
        auto* object = SceneObject::Create("Shine");
        object->transform()->SetLocalPosition({1, 0, 0});
        Make<game::ReflectionAnimation>(object,
                                        {{"_endPosition", {3, 0, 0}}, {"_duration", 1}, {"_delay", c.delay}});
        object->SetActive(true);
        float farthest = 0.f;
        int restarts = 0;
        // The starting x, so the first frame's move forward is not counted as a restart.
        float last = 1.f;
        for (int i = 0; i < 190; ++i) {
            Step(1, Dt);
            const float x = object->transform()->LocalPosition().x;
            farthest = std::max(farthest, x);
            // Motion only goes forward between restarts, so a smaller x than in the last frame
            // marks one.
            restarts += x < last;
            last = x;
        }
        // One frame moves 0.1 units, and the restart may fall before the farthest point is
        // sampled; the tolerance allows for that frame.
        EXPECT_NEAR(farthest, c.farthest, 0.11f) << c.delay;
        EXPECT_EQ(restarts, c.restarts) << c.delay;
    }
}

TEST_F(DecorativeAnimationsTest, ScaleYoyoPulsesBetweenItsScalesTimesTheStartingScale) {
    auto* object = SceneObject::Create("Gem");
    object->transform()->SetLocalScale({2, 2, 2});
    // No fields are set, so the component's defaults apply.
    Make<game::ScaleYoyoAnimation>(object, Json::object());
    object->SetActive(true);
    struct Sample {
        int frames;
        // With a starting scale of 2, the peak of 2.4 after 1 s is a factor of 1.2, and 2 s bring
        // it back to 2.
        float scale;
    } samples[] = {{10, 2.2f}, {10, 2.4f}, {10, 2.2f}, {10, 2.f}};
    for (const Sample& s : samples) {
        Step(s.frames, Dt);
        EXPECT_NEAR(object->transform()->LocalScale().x, s.scale, 1e-4f);
        EXPECT_EQ(object->transform()->LocalScale().x, object->transform()->LocalScale().z);
    }
}

TEST_F(DecorativeAnimationsTest, RandomizedAnimationTimeRestartsTheClipAtARandomPointAndSpeed) {
    auto* clip = Asset::Create<AnimationClip>("Sway");
    clip->SetLength(2.f);
    clip->SetLooping(true);
    auto* controller = Asset::Create<AnimatorController>("Flag");
    AnimatorControllerLayer base;
    base.name = "Base";
    AnimatorState sway;
    sway.name = "Sway";
    sway.motion = clip;
    base.states.push_back(sway);
    controller->layers() = {base};
    auto* object = SceneObject::Create("Flag");
    auto* animator = object->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    object->AddComponent<game::RandomizeAnimationTime>();

    // Consumed in order: first the point in the clip, then the speed. Both are given as final
    // values, not as fractions of their range.
    Random::Script({0.25, 1.05});
    Random::StartRecording();
    Step(1, 0.02f);
    const auto draws = Random::StopRecording();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].min, 0.0);
    EXPECT_EQ(draws[0].max, 1.0);
    EXPECT_NEAR(draws[1].min, 0.9, 1e-6);
    EXPECT_NEAR(draws[1].max, 1.1, 1e-6);
    EXPECT_FLOAT_EQ(animator->Speed(), 1.05f);
    const AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Sway"));
    // Starts at 0.25 and has already advanced by this frame: 0.02 s × 1.05 over a clip of 2 s adds
    // 0.0105, giving 0.2605.
    EXPECT_NEAR(state.normalizedTime, 0.25f + 0.02f * 1.05f / 2.f, 1e-4f);
    Step(1, 0.02f);
    EXPECT_FLOAT_EQ(animator->Speed(), 1.05f) << "only on its first frame";
}

} // namespace decorative_animations_test
