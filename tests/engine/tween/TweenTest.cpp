/*
 * Checks the life of single tweens: start, delay, loops, completion, killing, and waiting for them
 * in routines. Tests create a tween on a transform or on the fixture's float, step frames of known
 * length, and compare the value with the one the ease gives at that time. A tween is driven only
 * by stepped frames, except where a call such as Complete, Goto, From or Rewind writes the value
 * at once. Handles outlive their tweens and report them as inactive afterwards.
 */
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routines.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tween_test {

using namespace engine;

class TweenTest : public testing_support::EngineTest {
protected:
    Transform* MakeTransform(const char* name = "Tweened") { return SceneObject::Create(name)->transform(); }
    // Tweens from the helper below share this one float, so two running together write the same
    // value and a test may have to reset it between runs.
    float value = 0;
    Tween FloatTween(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

// Compares per component. A tolerance of 0 demands exact equality, which the repeatability test
// for shakes relies on.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TweenTest, ATweenStartsNextFrameAndReachesItsEndAfterItsDuration) {
    Transform* t = MakeTransform();
    Tween tween = DOMove(t, {10, 0, 0}, 1).SetEase(Ease::Linear);
    // Creating the tween does not move its target; the first step does.
    EXPECT_EQ(t->Position().x, 0);
    Step(5, 0.1f);
    EXPECT_NEAR(t->Position().x, 5, 1e-4f);
    Step(5, 0.1f);
    EXPECT_EQ(t->Position().x, 10);
    EXPECT_FALSE(tween.IsActive()); // completed and auto-killed
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuad) {
    EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    FloatTween(1, 1);
    Step(5, 0.1f);
    // Out-quad at half time: 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

TEST_F(TweenTest, DelayThenStartValueReadWhenTheTweenStarts) {
    bool started = false;
    FloatTween(10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { started = true; });
    Step(4, 0.1f);
    value = 5; // changed during the delay: the tween starts from here
    // This step brings the time to exactly 0.5 s, the end of the delay, so the tween starts with
    // none of its own duration used.
    Step(1, 0.1f);
    EXPECT_TRUE(started);
    EXPECT_NEAR(value, 5, 1e-4f);
    Step(5, 0.1f);
    // Halfway from the 5 read at the start to the end of 10. Had the start been read at creation,
    // this would be 5.
    EXPECT_NEAR(value, 7.5f, 1e-4f);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        float afterOneAndAHalf;
        float atEnd;
    };
    // At 1.5 s the second loop is half done: Restart is at 5 again, Yoyo is back down from 10 to
    // 5, and Incremental has added 5 to the 10 of the first loop.
    for (const Case& c :
         {Case{LoopType::Restart, 5, 10}, Case{LoopType::Yoyo, 5, 0}, Case{LoopType::Incremental, 15, 20}}) {
        // Each tween reads its start from this float, so the end value of the previous case must
        // not carry over.
        value = 0;
        int steps = 0;
        Tween tween =
            FloatTween(10, 1).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        Step(15, 0.1f);
        EXPECT_NEAR(value, c.afterOneAndAHalf, 1e-3f) << int(c.type);
        EXPECT_EQ(steps, 1);
        Step(5, 0.1f);
        EXPECT_NEAR(value, c.atEnd, 1e-3f) << int(c.type);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAtOnce) {
    Transform* t = MakeTransform();
    t->SetLocalScale({2, 2, 2});
    // The given value becomes the start and the tween's own argument stays the end. Only x is
    // driven, so y and z keep their 2.
    DOScaleX(t, 1, 1).From(0.0001f).SetEase(Ease::Linear);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 0.0001f);
    Step(10, 0.1f);
    ExpectNear(t->LocalScale(), {1, 2, 2});

    t->SetLocalPosition({0, 5, 0});
    DOLocalMoveY(t, 3, 1).From(); // from 3 back to 5
    EXPECT_EQ(t->LocalPosition().y, 3);
    Step(10, 0.1f);
    EXPECT_FLOAT_EQ(t->LocalPosition().y, 5);

    // The tween still ends at 5; only its start is moved, to 5 - 100 = -95.
    DOLocalMoveY(t, 5, 1).From(-100.f, true); // from the current value minus 100
    EXPECT_FLOAT_EQ(t->LocalPosition().y, -95);
}

TEST_F(TweenTest, RelativeEndsCountFromTheStart) {
    Transform* t = MakeTransform();
    t->SetPosition({1, 1, 1});
    // The end is added to the position at the start: (1, 1, 1) + (-3, 0, -3) = (-2, 1, -2).
    DOMove(t, {-3, 0, -3}, 0.4f).SetRelative();
    Step(4, 0.1f);
    ExpectNear(t->Position(), {-2, 1, -2});
}

TEST_F(TweenTest, KillRaisesOnlyOnKillAndCompleteRaisesBoth) {
    std::vector<std::string> log;
    Tween killed = FloatTween(1, 1).OnComplete([&] { log.push_back("a complete"); }).OnKill([&] {
        log.push_back("a kill");
    });
    Tween completed = FloatTween(1, 1).OnComplete([&] { log.push_back("b complete"); }).OnKill([&] {
        log.push_back("b kill");
    });
    Step();
    killed.Kill();
    // Completing writes the end value and, as the tween kills itself on completion, raises the
    // kill callback after the completion callback.
    completed.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_EQ(value, 1);
    killed.Kill(); // a stale handle ignores everything
    EXPECT_FALSE(killed.IsActive());

    log.clear();
    // Killing with true completes the tween first, even though it has not had a single frame yet,
    // so the value still reaches 2.
    FloatTween(2, 1).OnComplete([&] { log.push_back("c complete"); }).Kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c complete"}));
    EXPECT_EQ(value, 2);
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenStaysToBeRestartedOrRewound) {
    int completions = 0;
    Tween tween =
        FloatTween(10, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completions; });
    // 0.3 s of 0.5 s gives 6. The three paused steps that follow must add nothing.
    Step(3, 0.1f);
    tween.Pause();
    Step(3, 0.1f);
    EXPECT_NEAR(value, 6, 1e-4f);
    tween.Play();
    Step(3, 0.1f);
    EXPECT_EQ(value, 10);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    // Restarting uses the start value remembered from the first run. Reading it again here would
    // give 10, and the tween would stand still.
    tween.Restart();
    EXPECT_EQ(value, 0);
    Step(2, 0.1f);
    EXPECT_NEAR(value, 4, 1e-4f);
    // Without a second argument the jump also pauses: 0.4 s of 0.5 s gives 8, and the tween waits
    // there.
    tween.Goto(0.4f);
    EXPECT_NEAR(value, 8, 1e-4f);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Rewind();
    EXPECT_EQ(value, 0);
    Step(3, 0.1f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillAndCompleteByIdOrTarget) {
    Transform* a = MakeTransform("A");
    Transform* b = MakeTransform("B");
    DOMove(a, {1, 0, 0}, 1);
    DOScale(a, 2, 1);
    Tween onB = DOMove(b, {1, 0, 0}, 1);
    FloatTween(3, 1).SetId("counter");
    int marker = 0;
    // The address of a local serves as a unique id; only the pointer matters, not the number
    // stored in it.
    Tween byPointer = FloatTween(3, 1).SetId(&marker);
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The move and the scale both have this transform as target, so two are killed while the tween
    // on the other transform lives on.
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(onB.IsActive());
    EXPECT_EQ(Tweens::Complete("counter"), 1);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(Tweens::Kill(&marker), 1);
    EXPECT_FALSE(byPointer.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    // Scaled time now stands still, so only the tween set to unscaled updates can progress.
    Time::SetTimeScale(0);
    Transform* t = MakeTransform();
    DOMoveX(t, 1, 0.5f).SetUpdate(true);
    Tween scaled = FloatTween(1, 0.5f);
    Step(5, 0.1f);
    EXPECT_EQ(t->Position().x, 1);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTest, LinkedTweensDieWithTheirObjectAndTargetTweensWithTheirTarget) {
    auto* owner = SceneObject::Create("Owner");
    bool killed = false;
    // This tween writes a plain float, so nothing but the link ties its life to the object.
    Tween linked = FloatTween(1, 1).SetLink(owner).OnKill([&] { killed = true; });
    Transform* t = MakeTransform();
    Tween moving = DOMove(t, {1, 1, 1}, 1);
    // Both tweens get a frame first, so the objects are destroyed under running tweens.
    Step();
    Object::Destroy(owner);
    Object::Destroy(t->sceneObject());
    Step();
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(moving.IsActive());
    Step();
    EXPECT_TRUE(killed);
    // A tween writing to its destroyed transform would have logged an exception.
    EXPECT_EQ(CountLogs(LogType::Exception), 0u);
    // A null target yields an invalid handle instead of raising.
    EXPECT_FALSE(DOMove(nullptr, {1, 1, 1}, 1).IsValid());
}

TEST_F(TweenTest, AThrowingSetterIsLoggedAndEndsItsTween) {
    Tween tween = Tweens::To<float>([] { return 0.f; },
                                    [](float) { throw InvalidOperationException("setter broke"); }, 1, 1);
    // The exception is caught and logged inside the update, so it does not escape to the test.
    Step();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(Logged(LogType::Exception, "setter broke"));
}

TEST_F(TweenTest, IntegerTweensRoundHalfToEven) {
    int number = 0;
    std::vector<int> seen;
    Tweens::To<int>([&] { return number; },
                    [&](int v) {
                        number = v;
                        seen.push_back(v);
                    },
                    4, 0.8f)
        .SetEase(Ease::Linear);
    Step(8, 0.1f);
    // Each step adds 0.5, so the exact values run 0.5, 1, 1.5 and so on up to 4.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 2, 3, 4, 4})); // 0.5, 2.5 and 3.5 round to even
}

TEST_F(TweenTest, RotationModes) {
    Transform* t = MakeTransform();
    t->SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 the short way is 20 degrees, so half time lands on 0. The long way would pass
    // through 180.
    DOLocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear); // the short way: through 0
    Step(5, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(t->LocalRotation(), Quaternion::Euler(0, 0, 0)), 0, 0.05f);
    Step(5, 0.1f);

    Transform* spinner = MakeTransform("Spinner");
    // This mode adds the angle as a real turn. Taken as an end rotation, 360 degrees would equal
    // the start and nothing would move. A quarter of the 2 s gives 90 degrees.
    DOLocalRotate(spinner, {0, 0, 360}, 2, RotateMode::LocalAxisAdd).SetEase(Ease::Linear).SetLoops(-1);
    Step(5, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(spinner->LocalRotation(), Quaternion::Euler(0, 0, 90)), 0, 0.05f);
    Step(15, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(spinner->LocalRotation(), Quaternion::Identity()), 0, 0.05f);
    EXPECT_TRUE(Tweens::IsTweening(spinner));
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
    Transform* t = MakeTransform();
    t->SetLocalPosition({1, 2, 3});
    // The 10 steps of 0.05 s below cover the full 0.5 s, after which the position must be back at
    // its start.
    DOPunchPosition(t, {0, 1, 0}, 0.5f, 10, 1);
    Step(2, 0.05f);
    EXPECT_GT(t->LocalPosition().y, 2.f);
    Step(8, 0.05f);
    ExpectNear(t->LocalPosition(), {1, 2, 3});

    Random::InitState(7);
    // The strength lies on z alone, so x has to stay at rest while the shake runs.
    DOShakeRotation(t, 0.75f, {0, 0, 10}, 7, 0.01f, false, ShakeRandomnessMode::Harmonic);
    Step(5, 0.05f);
    EXPECT_NE(t->LocalEulerAngles().z, 0.f);
    EXPECT_NEAR(t->LocalEulerAngles().x, 0, 1e-3f);
    Step(15, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(t->LocalRotation(), Quaternion::Identity()), 0, 1e-2f);
}

TEST_F(TweenTest, ShakesRepeatExactlyWithTheSameSeed) {
    // The seed is set right before the tween is created, and each run gets a new transform. Ten
    // steps sample the first half of the 1 s shake.
    auto run = [&](std::uint32_t seed) {
        Random::InitState(seed);
        Transform* t = MakeTransform();
        DOShakePosition(t, 1, 2, 10, 90);
        std::vector<Vector3> path;
        for (int i = 0; i < 10; ++i) {
            Step(1, 0.05f);
            path.push_back(t->LocalPosition());
        }
        return path;
    };
    auto first = run(3);
    auto second = run(3);
    for (std::size_t i = 0; i < first.size(); ++i)
        ExpectNear(first[i], second[i], 0);
    // Guards against two equal paths that simply never moved.
    EXPECT_GT(first[2].Magnitude(), 0.1f);
}

TEST_F(TweenTest, CapacityGrowsAndLogsInsteadOfDropping) {
    // Room for three tweens and one sequence: the five and two created below go past both limits.
    Tweens::SetCapacity(3, 1);
    std::vector<Tween> tweens;
    for (int i = 0; i < 5; ++i)
        tweens.push_back(FloatTween(1, 1));
    Tweens::CreateSequence();
    Tweens::CreateSequence();
    // The two sequences are not part of this count.
    EXPECT_EQ(Tweens::ActiveTweens(), 5);
    EXPECT_GE(Tweens::TweenCapacity(), 5);
    EXPECT_GE(Tweens::SequenceCapacity(), 2);
    EXPECT_TRUE(Logged(LogType::Warning, "Tween capacity reached"));
    for (const Tween& tween : tweens)
        EXPECT_TRUE(tween.IsActive());
}

// The handle is passed by value and lives in the coroutine, while the frame number is written
// through a reference, so the caller's variable must outlive the routine.
Routine WaitForTween(Tween tween, int& resumedAtFrame) {
    co_yield tween.WaitForCompletion();
    resumedAtFrame = Time::FrameCount();
}

TEST_F(TweenTest, RoutinesWaitForCompletionOrKill) {
    int completedAt = -1, killedAt = -1, missingAt = -1;
    Routines::Run(WaitForTween(FloatTween(1, 0.3f), completedAt));
    Tween killed = FloatTween(1, 5);
    Routines::Run(WaitForTween(killed, killedAt));
    // An empty handle has nothing to wait for, so the routine goes on in the first frame instead
    // of hanging.
    Routines::Run(WaitForTween(Tween(), missingAt));
    Step(1, 0.1f);
    EXPECT_EQ(missingAt, 1);
    // Killed between frames 1 and 2, so the waiting routine resumes in frame 2.
    killed.Kill();
    Step(2, 0.1f);
    EXPECT_EQ(killedAt, 2);
    EXPECT_EQ(completedAt, -1); // completed in frame 3's update, after the routines: seen in the next
    Step(1, 0.1f);
    EXPECT_EQ(completedAt, 4);
}

} // namespace tween_test
