/*
 * Tests helpers that read the length of an animator's state and wait for it to end. SetUp builds a
 * controller with a 2 s Idle, a 0.5 s Swing and a Frozen state with speed 0, and steps once so
 * that the animator is in Idle. Each waiting test starts a task, steps frames by hand and looks at
 * how the task ended: completed, cancelled or still pending. The warnings are logged when the wait
 * is started, before a frame has passed.
 */
#include "orvane/Extenders/AnimatorExtender.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StringHash.h"
#include "engine/core/Time.h"
#include "engine/routines/CancellationToken.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using orvane::AnimatorExtender;

namespace animator_extender_test {

class AnimatorExtenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* controller = Asset::Create<AnimatorController>("C");
        AnimatorControllerParameter speed;
        speed.name = "Speed";
        controller->parameters() = {speed};
        AnimatorControllerLayer layer;
        layer.name = "Base";
        layer.states = {State("Idle", 2.f), State("Swing", 0.5f), State("Frozen", 1.f)};
        // Relies on Frozen being the last in the list; a state added after it would be stopped
        // instead.
        layer.states.back().speed = 0.f;
        controller->layers() = {layer};
        animator = SceneObject::Create("Knight")->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(controller);
        Step();
    }
    AnimatorState State(const char* name, float length) {
        auto* clip = Asset::Create<AnimationClip>(name);
        clip->SetLength(length);
        AnimatorState state;
        state.name = name;
        state.motion = clip;
        return state;
    }
    Animator* animator = nullptr;
};

TEST_F(AnimatorExtenderTest, TheNextStateCountsDuringACrossFade) {
    // With no cross-fade under way the current state counts, which is Idle with its 2 s.
    EXPECT_FLOAT_EQ(AnimatorExtender::GetNextStateLength(animator), 2.f);
    animator->CrossFadeInFixedTime("Swing", 0.2f);
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(AnimatorExtender::GetNextStateLength(animator), 0.5f);
    EXPECT_TRUE(AnimatorExtender::HasParameter(animator, StringHash("Speed")));
    // The hash depends on upper and lower case, so "speed" does not match the parameter "Speed".
    EXPECT_FALSE(AnimatorExtender::HasParameter(animator, StringHash("speed")));
}

TEST_F(AnimatorExtenderTest, WaitsTwoFramesThenTheStateLengthInRealTime) {
    animator->CrossFadeInFixedTime("Swing", 0.2f);
    Task<void> wait = AnimatorExtender::WaitForStateEndAsync(animator);
    Step(2, 0.05f); // the two frames: the cross-fade to the 0.5 s swing is under way
    EXPECT_FALSE(wait.IsCompleted());
    // 9 frames are 0.45 s, just short of the 0.5 s swing; 2 more make 0.55 s. Had the length been
    // read at once from Idle, the wait would have taken 2 s and the last check would fail.
    Step(9, 0.05f);
    EXPECT_FALSE(wait.IsCompleted());
    Step(2, 0.05f);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(AnimatorExtenderTest, AStateThatNeverEndsIsWaitedForUntilCancelled) {
    animator->Play("Frozen");
    Step();
    CancellationTokenSource source;
    Task<void> wait = AnimatorExtender::WaitForStateEndAsync(animator, source.Token());
    StepSeconds(5.f, 0.1f);
    EXPECT_FALSE(wait.IsCompleted()) << "speed 0: an endless state, not an out-of-range delay";
    source.Cancel();
    // Cancelling does not end the task by itself in this test: a frame is stepped before the
    // result is read.
    Step();
    EXPECT_TRUE(wait.IsCanceled());
}

TEST_F(AnimatorExtenderTest, TimeScaleWarningsAndCancellation) {
    Time::SetTimeScale(0.5f);
    auto scaled = AnimatorExtender::WaitForStateEndAsync(animator);
    EXPECT_TRUE(Logged(LogType::Warning, "Animator on 'Knight' doesn't update in unscaled time and here the "
                                         "timescale is different from 1, waited time will be wrong"));
    // A scale of 0 is reported as an error and not as a warning, because the state would not end
    // at all while the clock stands still.
    Time::SetTimeScale(0.f);
    CancellationTokenSource source;
    auto cancelled = AnimatorExtender::WaitForStateEndAsync(animator, source.Token());
    EXPECT_TRUE(Logged(LogType::Error,
                       "Animator on 'Knight' doesn't update in unscaled time, waited time will be "
                       "infinite until timescale is more than 0"));
    // Three frames go past the two that the wait begins with, so the cancellation arrives during
    // the wait for the state's end.
    Step(3, 0.05f);
    source.Cancel();
    Step(1, 0.05f);
    EXPECT_TRUE(cancelled.IsCanceled());

    animator->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // The time scale is still 0 here, so it is the unscaled update mode alone that keeps the log
    // quiet.
    const auto before = logs.size();
    auto quiet = AnimatorExtender::WaitForStateEndAsync(animator);
    EXPECT_EQ(logs.size(), before) << "an unscaled animator needs no warning";
    Object::Destroy(animator->sceneObject());
    // 0.15 s is far below the 2 s of Idle, so the task can be complete only because the animator
    // has gone.
    Step(3, 0.05f);
    EXPECT_TRUE(quiet.IsCompletedSuccessfully()) << "a destroyed animator ends the wait without a delay";
}

} // namespace animator_extender_test
