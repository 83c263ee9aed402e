/*
 * Checks how sequences place tweens, gaps and callbacks on one timeline and play them as a unit.
 * Each test builds a sequence first, then steps frames of 0.1 s and compares the fixture's two
 * floats, or a transform's scale, with values worked out by hand. Building has to be finished
 * before the first step, because a started sequence refuses additions. Later tests cover ownership
 * of nested tweens, endless loops, jumps and rewinding.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sequence_test {

using namespace engine;

class SequenceTest : public testing_support::EngineTest {
protected:
    // The tweens read and write these through lambdas that hold the fixture's address. Linear
    // easing keeps the expected values simple fractions of the elapsed time.
    float a = 0, b = 0;
    Tween TweenA(float end, float duration) {
        return Tweens::To<float>([this] { return a; }, [this](float v) { a = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Tween TweenB(float end, float duration) {
        return Tweens::To<float>([this] { return b; }, [this](float v) { b = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksShareOneTimeline) {
    std::vector<std::string> log;
    Sequence s = Tweens::CreateSequence();
    s.Append(TweenA(1, 1))     // a: 0 to 1 s
        .Join(TweenB(1, 0.5f)) // b: 0 to 0.5 s
        .AppendInterval(0.5f)  // nothing: 1 to 1.5 s
        .AppendCallback([&] { log.push_back("at 1.5"); })
        .Append(TweenA(3, 0.5f)) // a: 1.5 to 2 s, from where it is then
        .InsertCallback(0.25f, [&] { log.push_back("at 0.25"); });
    // 1 s, a 0.5 s gap and another 0.5 s. The joined tween and the inserted callback lie inside
    // that time and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 2);
    Step(3, 0.1f);
    // At 0.3 s the first tween is 0.3 of the way, and the joined one, half as long, is 0.3 / 0.5 =
    // 0.6 of the way.
    EXPECT_NEAR(a, 0.3f, 1e-4f);
    EXPECT_NEAR(b, 0.6f, 1e-4f);
    EXPECT_EQ(log, (std::vector<std::string>{"at 0.25"}));
    Step(12, 0.1f);
    EXPECT_NEAR(a, 1, 1e-4f);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(log.size(), 2u);
    Step(3, 0.1f);
    // At 1.8 s the last tween is 0.3 s into its 0.5 s, starting from 1: 1 + 2 * 0.6 = 2.2.
    EXPECT_NEAR(a, 2.2f, 1e-3f);
    Step(2, 0.1f);
    EXPECT_EQ(a, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependMovesEverythingLaterAndDelaysBecomeGaps) {
    Sequence s = Tweens::CreateSequence();
    // The prepended tween takes 0 to 0.5 s and pushes the first one to 0.5 to 1.5 s. The delay
    // fills 1.5 to 2 s, and the last tween ends at 2.5 s.
    s.Append(TweenA(1, 1)).Prepend(TweenB(1, 0.5f)).Append(TweenB(2, 0.5f).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Step(5, 0.1f);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
    Step(10, 0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1); // still in the gap
    Step(11, 0.1f);
    EXPECT_EQ(b, 2);
}

TEST_F(SequenceTest, FromValuesApplyWhenTheSequenceIsBuilt) {
    Transform* t = SceneObject::Create("Shown")->transform();
    t->SetLocalScale({2, 2, 2});
    Sequence s = Tweens::CreateSequence();
    s.Insert(0, DOScaleX(t, 1, 1.25f).From(0.0001f)).Insert(0, DOScaleY(t, 1, 1).From(0.0001f));
    // No frame has been stepped yet: the start values are written while the sequence is being
    // built, so the object does not show at its old scale first.
    EXPECT_FLOAT_EQ(t->LocalScale().x, 0.0001f);
    EXPECT_FLOAT_EQ(t->LocalScale().y, 0.0001f);
    Step(13, 0.1f);
    EXPECT_FLOAT_EQ(t->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(t->LocalScale().y, 1);
    EXPECT_FLOAT_EQ(t->LocalScale().z, 2);
}

TEST_F(SequenceTest, KillingASequenceEndsItsTweensAndNestedTweensCannotBeDrivenAlone) {
    bool childKilled = false, completed = false;
    Tween child = TweenA(1, 1).OnKill([&] { childKilled = true; });
    Sequence s = Tweens::CreateSequence();
    s.Append(child).OnComplete([&] { completed = true; });
    Step(2, 0.1f);
    // The sequence drives this tween, so both calls on its own handle are ignored: it stays active
    // and its value stays at 0.2.
    child.Kill();
    child.Complete();
    EXPECT_TRUE(child.IsActive());
    EXPECT_NEAR(a, 0.2f, 1e-4f);
    // Killing the parent ends the child too and raises the child's kill callback, but not the
    // sequence's completion callback.
    s.Kill();
    EXPECT_FALSE(child.IsActive());
    EXPECT_TRUE(childKilled);
    EXPECT_FALSE(completed);
}

TEST_F(SequenceTest, AStartedSequenceTakesNoMoreTweens) {
    Sequence s = Tweens::CreateSequence();
    s.Append(TweenA(1, 1));
    // One frame is enough to start the sequence and close it to additions.
    Step();
    Tween late = TweenB(1, 1);
    s.Append(late);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    EXPECT_TRUE(Logged(LogType::Warning, "cannot take more tweens"));
    Step(2, 0.1f);
    EXPECT_GT(b, 0); // it plays on its own
}

TEST_F(SequenceTest, EndlessLoopsRestartTheChildrenAndGotoJumpsIn) {
    Sequence s = Tweens::CreateSequence();
    // One loop lasts 3 + 0.75 = 3.75 s.
    s.AppendInterval(3).Append(TweenA(400, 0.75f).From(-400.f)).SetLoops(-1);
    // Passing true keeps the sequence playing after the jump, so the steps below move it on.
    s.Goto(1, true); // a second into the first loop: the sweep begins 2 s later
    Step(19, 0.1f);  // 2.9 s into the loop
    EXPECT_EQ(a, -400);
    Step(8, 0.1f); // 3.7 s
    EXPECT_NEAR(a, -400 + 800 * 0.7f / 0.75f, 0.05f);
    Step(1, 0.1f); // the next loop has begun: back at the start
    EXPECT_EQ(a, -400);
    EXPECT_TRUE(s.IsActive());
}

TEST_F(SequenceTest, RewindSetsEverythingBackAndPauses) {
    bool rewound = false;
    Sequence s = Tweens::CreateSequence();
    s.Append(TweenA(1, 1)).Append(TweenB(1, 1)).OnRewind([&] { rewound = true; });
    // At 1.5 s the first tween is finished and the second is halfway, so rewinding has to undo
    // both a completed and a running child.
    Step(15, 0.1f);
    s.Rewind();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_TRUE(rewound);
    EXPECT_FALSE(s.IsPlaying());
    Step(5, 0.1f);
    EXPECT_EQ(a, 0);
    s.Play();
    Step(5, 0.1f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
}

} // namespace sequence_test
