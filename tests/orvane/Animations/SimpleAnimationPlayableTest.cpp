/*
 * Drives a SimpleAnimationPlayable inside a playable graph and checks its weights, clip times,
 * fade queue, state handles and done notice. Clips are added under names, play or fade calls are
 * issued, and Frames then advances the graph, since fades and clip times move with evaluated
 * frames. Results are read from two sides, the state handles and the inputs of the mixer node,
 * which must agree. Input numbers follow the order in which a test adds its clips, starting at 0.
 */
#include "orvane/Animations/SimpleAnimation/SimpleAnimationPlayable.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayableOutput.h"
#include "engine/animation/ScriptPlayable.h"
#include "engine/core/StringHash.h"
#include "support/EngineTest.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using orvane::QueueMode;
using orvane::SimpleAnimationPlayable;

namespace simple_animation_playable_test {

class SimpleAnimationPlayableTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        graph = PlayableGraph::Create("Mixer");
        node = ScriptPlayable<SimpleAnimationPlayable>::Create(graph, 1);
        mixer = node.GetBehaviour();
        // Subscribed before a clip is added, because adding the first state already raises the
        // notice and doneCount must include it.
        mixer->onDone.Subscribe([this] { ++doneCount; });
        // The output gets a null target: these tests read states and mixer inputs, so no animator
        // has to exist.
        AnimationPlayableOutput::Create(graph, "Animation", nullptr).SetSourcePlayable(node);
        walk = MakeClip("Walk", 1.f, true, WrapMode::Loop);
        attack = MakeClip("Attack", 1.f, false, WrapMode::Once);
        idle = MakeClip("Idle", 2.f, true, WrapMode::Loop);
        graph.Play();
    }
    void TearDown() override {
        // A test may destroy and replace the graph itself, hence the check. The graph goes before
        // the base class takes the engine down.
        if (graph.IsValid()) graph.Destroy();
        EngineTest::TearDown();
    }
    AnimationClip* MakeClip(const char* name, float length, bool loop, WrapMode mode) {
        auto* clip = Asset::Create<AnimationClip>(name);
        clip->SetLength(length);
        clip->SetLooping(loop);
        clip->SetWrapMode(mode);
        return clip;
    }
    // Input 0 of the script node is the mixer, and the mixer's own inputs are the clips, so this
    // goes two levels down.
    float MixerWeight(int input) const { return node.GetInput(0).GetInputWeight(input); }
    // Looks the state up afresh by its current name, so after a SetName the old name no longer
    // finds it.
    std::shared_ptr<orvane::IState> State(const char* name) { return mixer->GetState(name); }
    // Frames of 0.05 s (exact in binary steps of the fades used here).
    void Frames(int count) { Step(count, 0.05f); }

    PlayableGraph graph;
    ScriptPlayable<SimpleAnimationPlayable> node;
    SimpleAnimationPlayable* mixer = nullptr;
    AnimationClip *walk = nullptr, *attack = nullptr, *idle = nullptr;
    int doneCount = 0;
};

TEST_F(SimpleAnimationPlayableTest, CrossFadeMovesBothWeightsAndStopsTheStateThatFadedOut) {
    mixer->AddClip(idle, "A");
    mixer->AddClip(walk, "B");
    mixer->Play("A");
    Frames(2);
    mixer->CrossFade("B", 0.5f);
    // A 0.5 s fade moves a weight by 0.1 per 0.05 s frame: five frames reach the midpoint, ten
    // complete the fade. At weight 0 the outgoing state is stopped and its time goes back to 0.
    Frames(5);
    EXPECT_NEAR(State("A")->weight(), 0.5f, 1e-5f);
    EXPECT_NEAR(State("B")->weight(), 0.5f, 1e-5f);
    EXPECT_NEAR(MixerWeight(0), 0.5f, 1e-5f);
    EXPECT_NEAR(MixerWeight(1), 0.5f, 1e-5f);
    EXPECT_TRUE(mixer->IsPlaying("A")) << "still fading out";
    Frames(5);
    EXPECT_FALSE(mixer->IsPlaying("A"));
    EXPECT_FLOAT_EQ(State("A")->time(), 0.f);
    EXPECT_FLOAT_EQ(State("B")->weight(), 1.f);
    EXPECT_FLOAT_EQ(MixerWeight(1), 1.f);

    mixer->CrossFade("A", 0.f);
    EXPECT_FLOAT_EQ(State("A")->weight(), 1.f) << "a fade of 0 plays at once";
    EXPECT_FALSE(mixer->IsPlaying("B"));
}

TEST_F(SimpleAnimationPlayableTest, AFasterRunningFadeToTheSameTargetWins) {
    mixer->AddClip(idle, "A");
    mixer->AddClip(walk, "B");
    mixer->Play("A");
    mixer->CrossFade("B", 0.25f); // 4 per second
    Frames(1);
    mixer->CrossFade("B", 1.f);
    Frames(1);
    // The first fade gains 4 * 0.05 = 0.2 per frame. Asking for a slower fade to the same weight
    // must leave that speed alone, so two frames give 0.4; had the 1 s fade taken over, the second
    // frame would have added 0.05 at most.
    EXPECT_NEAR(State("B")->weight(), 0.4f, 1e-5f);
}

TEST_F(SimpleAnimationPlayableTest, TryCrossFadeRestartsThePlayingStateAtItsSpeed) {
    mixer->AddClip(walk, "Walk");
    mixer->Play("Walk");
    Frames(6);
    // Six frames brought the clip to 0.3 s. Fading to a state that already plays rewinds it but
    // keeps its full weight, and at speed 2 the next frame moves it by 0.05 * 2 = 0.1 s.
    EXPECT_TRUE(mixer->TryCrossFade(StringHash("Walk"), 0.15f, 2.f));
    EXPECT_FLOAT_EQ(State("Walk")->time(), 0.f);
    EXPECT_FLOAT_EQ(State("Walk")->speed(), 2.f);
    Frames(1);
    EXPECT_FLOAT_EQ(State("Walk")->weight(), 1.f);
    EXPECT_NEAR(State("Walk")->time(), 0.1f, 1e-5f);
    EXPECT_FALSE(mixer->TryCrossFade(StringHash("Run"), 0.15f));
}

TEST_F(SimpleAnimationPlayableTest, AQueuedFadeWaitsForThePlayingStatesToEnd) {
    mixer->AddClip(attack, "Attack");
    mixer->AddClip(walk, "Walk");
    mixer->AddClip(idle, "Idle");
    mixer->Play("Attack");
    mixer->CrossFadeQueued("Idle", 0.2f, QueueMode::CompleteOthers);
    // A queued entry starts when the time left in the playing states is no longer than its own
    // fade. Fifteen frames leave 0.25 s, more than the 0.2 s fade; two more leave 0.15 s. The
    // exact 0.2 s mark is stepped over, so rounding cannot decide the result.
    Frames(15);
    EXPECT_FALSE(mixer->IsPlaying("Idle")) << "attack time 0.75: 0.25 s left";
    Frames(2);
    EXPECT_TRUE(mixer->IsPlaying("Idle")) << "started once 0.2 s or less were left";

    mixer->Play("Walk");
    mixer->CrossFadeQueued("Attack", 0.2f, QueueMode::CompleteOthers);
    // Forty frames are 2 s, two full rounds of the walk clip, yet a loop has no end to wait for.
    Frames(40);
    EXPECT_FALSE(mixer->IsPlaying("Attack")) << "a looping state holds the queue";
    mixer->StopAll();
    EXPECT_TRUE(mixer->IsPlaying("Walk") == false);
    // StopAll itself starts nothing; the queue is looked at when the next frame is evaluated.
    Frames(1);
    EXPECT_TRUE(mixer->IsPlaying("Attack")) << "the queue survives StopAll and starts with nothing playing";
}

TEST_F(SimpleAnimationPlayableTest, ALaterEntryWhoseFadeCoversTheRestStartsFirst) {
    mixer->AddClip(attack, "Attack");
    mixer->AddClip(walk, "Walk");
    mixer->AddClip(idle, "Idle");
    mixer->Play("Attack");
    mixer->CrossFadeQueued("Walk", 0.1f, QueueMode::CompleteOthers);
    mixer->CrossFadeQueued("Idle", 0.6f, QueueMode::CompleteOthers);
    // Each entry is weighed by its own fade, not held back by the one before it. With 0.5 s left
    // the 0.6 s fade is due while the 0.1 s fade is not, and once the looping idle plays, the walk
    // entry has no end to wait for.
    Frames(10); // 0.5 s left
    EXPECT_TRUE(mixer->IsPlaying("Idle"));
    EXPECT_FALSE(mixer->IsPlaying("Walk")) << "idle loops now: walk waits";
}

TEST_F(SimpleAnimationPlayableTest, AStatePlayingBackwardsEndsBelowZeroAndCountsItsTimeLeft) {
    mixer->AddClip(attack, "Attack");
    mixer->AddClip(idle, "Idle");
    mixer->Play("Attack");
    State("Attack")->SetSpeed(-1.f);
    // Going backwards, the time left is the current time itself. Starting from 0 would put the
    // state below zero on its first frame.
    State("Attack")->SetTime(0.5f);
    mixer->CrossFadeQueued("Idle", 0.4f, QueueMode::CompleteOthers);
    Frames(1);
    EXPECT_FALSE(mixer->IsPlaying("Idle")) << "0.5 s are left going backwards, more than the fade";
    // Three frames in all bring the time to 0.35 s, inside the 0.4 s fade. The eight that follow
    // take it to -0.05 s.
    Frames(2);
    EXPECT_TRUE(mixer->IsPlaying("Idle"));
    EXPECT_TRUE(mixer->IsPlaying("Attack"));
    Frames(8);
    EXPECT_FALSE(mixer->IsPlaying("Attack")) << "its time went below 0";
}

TEST_F(SimpleAnimationPlayableTest, AStateThatPlayedOnceRestsAtItsStartAndReplaysFromThere) {
    mixer->AddClip(attack, "Attack");
    mixer->Play("Attack");
    Frames(22); // past its end at 1 s
    ASSERT_FALSE(mixer->IsPlaying("Attack"));
    Frames(30); // longer than the clip again
    EXPECT_FLOAT_EQ(State("Attack")->time(), 0.f) << "its clip does not run on unseen";
    mixer->Play("Attack");
    // Nineteen frames are 0.95 s, just short of the end, and three more pass it. Had the clip kept
    // running while stopped, the replay would begin partway through and end early.
    Frames(19);
    EXPECT_TRUE(mixer->IsPlaying("Attack")) << "it plays its whole length again";
    Frames(3);
    EXPECT_FALSE(mixer->IsPlaying("Attack"));
}

TEST_F(SimpleAnimationPlayableTest, StoppedClipsCanBeLeftOutOfTheMixer) {
    // Set before clips are added, so that a clip which has not played yet is left unconnected too.
    mixer->SetKeepStoppedPlayablesConnected(false);
    mixer->AddClip(idle, "Idle");
    mixer->AddClip(attack, "Attack");
    const auto connected = [&](int input) { return node.GetInput(0).GetInput(input).IsValid(); };
    EXPECT_FALSE(connected(0));
    mixer->Play("Idle");
    Frames(1);
    EXPECT_TRUE(connected(0));
    mixer->CrossFade("Attack", 0.1f);
    // The 0.1 s fade needs two frames; the third is margin. With the 20 frames below, the attack
    // has run 1.15 s, past its 1 s length.
    Frames(3);
    EXPECT_FALSE(connected(0)) << "faded out";
    EXPECT_TRUE(connected(1));
    Frames(20);
    EXPECT_FALSE(mixer->IsPlaying("Attack"));
    EXPECT_FALSE(connected(1)) << "played to its end";
    mixer->Play("Attack");
    Frames(1);
    EXPECT_TRUE(connected(1));
    // Taking inputs out and putting them back must not make the graph log errors.
    EXPECT_EQ(CountLogs(LogType::Error), 0u);
}

TEST_F(SimpleAnimationPlayableTest, FadesWithNoTimeLandAtOnceAndNeverGiveNaN) {
    mixer->AddClip(walk, "Walk");
    mixer->AddClip(idle, "Idle");
    // A negative fade time counts as no time, like 0, so the weight reaches its target in one
    // frame.
    mixer->Blend("Walk", 0.5f, -1.f);
    Frames(1);
    EXPECT_FLOAT_EQ(State("Walk")->weight(), 0.5f);
    mixer->CrossFadeQueued("Idle", 0.f, QueueMode::PlayNow);
    // Infinity times 0 is NaN in floating point, so the weight has to be set to its target rather
    // than computed as speed times time.
    graph.Evaluate(0.f); // an infinite fade speed over a frame of 0 s
    EXPECT_FALSE(mixer->IsPlaying("Walk"));
    EXPECT_FLOAT_EQ(State("Idle")->weight(), 1.f);
    EXPECT_FALSE(std::isnan(MixerWeight(1)));
    EXPECT_FLOAT_EQ(MixerWeight(1), 1.f);
}

TEST_F(SimpleAnimationPlayableTest, DoneIsReportedOnceAndNeverAfterStopAll) {
    mixer->AddClip(attack, "Attack");
    EXPECT_EQ(doneCount, 1) << "nothing plays once the first state is added";
    mixer->Play("Attack");
    Frames(30);
    EXPECT_FALSE(mixer->IsPlaying());
    EXPECT_EQ(doneCount, 1);
    EXPECT_TRUE(node.IsDone());

    // Destroying the graph ends the node and its behaviour, so the mixer pointer must be fetched
    // anew. The new mixer has no subscribers yet, which is why a local counter is used, and the
    // graph is evaluated by hand instead of being played.
    graph.Destroy();
    graph = PlayableGraph::Create();
    node = ScriptPlayable<SimpleAnimationPlayable>::Create(graph, 1);
    AnimationPlayableOutput::Create(graph, "Animation", nullptr).SetSourcePlayable(node);
    mixer = node.GetBehaviour();
    int done = 0;
    mixer->onDone.Subscribe([&] { ++done; });
    // Called before the first AddClip: the node is then already done, so adding a state does not
    // raise the notice that the first half of the test counted.
    mixer->StopAll();
    mixer->AddClip(attack, "Attack");
    graph.Evaluate(0.1f);
    EXPECT_EQ(done, 0) << "StopAll marks the node done without telling";
}

TEST_F(SimpleAnimationPlayableTest, NamesAndHashesOfAddedAndRemovedStates) {
    EXPECT_TRUE(mixer->AddClip(walk, "plumless"));
    EXPECT_FALSE(mixer->AddClip(idle, "plumless"));
    EXPECT_TRUE(Logged(LogType::Error,
                       "Cannot add state with name plumless, because a state with that name already exists"));
    // A repeated name is logged and refused with false, but a different name with an equal hash
    // throws, since hash lookups could not tell the two states apart.
    EXPECT_THROW(mixer->AddClip(idle, "buckeroo"), ArgumentException) << "the same CRC-32 as \"plumless\"";
    EXPECT_EQ(mixer->GetClipCount(), 1) << "a refused hash adds nothing";

    auto handle = mixer->GetState("plumless");
    handle->SetName("Walk");
    EXPECT_TRUE(mixer->TryPlay(StringHash("plumless"))) << "the hash key stays the added name's";
    EXPECT_FALSE(mixer->TryPlay(StringHash("Walk")));
    EXPECT_TRUE(mixer->Play("Walk")) << "names are found by their current text";

    mixer->AddClip(idle, "Idle");
    EXPECT_TRUE(mixer->RemoveClip("Walk"));
    EXPECT_FALSE(mixer->IsStateEnabled(StringHash("plumless")));
    EXPECT_THROW(handle->weight(), InvalidOperationException);
    mixer->AddClip(attack, "Attack");
    auto reused = mixer->GetState("Attack");
    // The new state sits at the same index the old handle pointed to, so a handle needs more than
    // its index to know that its state is gone.
    EXPECT_EQ(std::static_pointer_cast<SimpleAnimationPlayable::StateHandle>(reused)->index(), 0)
        << "the freed slot is reused";
    EXPECT_FALSE(handle->IsValid()) << "a handle of the old state stays invalid";
    EXPECT_FALSE(mixer->RemoveClip("Missing"));
    EXPECT_TRUE(
        Logged(LogType::Error,
               "Cannot remove state with name Missing, because a state with that name doesn't exist"));
}

TEST_F(SimpleAnimationPlayableTest, HandlesAndEnumerators) {
    auto* empty = MakeClip("Empty", 0.f, false, WrapMode::Default);
    mixer->AddClip(empty, "Empty");
    auto state = State("Empty");
    state->SetTime(0.3f);
    EXPECT_FLOAT_EQ(state->normalizedTime(), 0.3f) << "a clip of length 0 counts as 1";
    EXPECT_THROW(state->SetWeight(-0.1f), ArgumentException);
    state->SetSpeed(0.f);
    // The reported length takes the speed into account, and a state that stands still never
    // reaches its end.
    EXPECT_TRUE(std::isinf(State("Empty")->length())) << "at speed 0";

    auto states = mixer->GetStates();
    EXPECT_TRUE(states.MoveNext());
    EXPECT_EQ(states.Current()->name(), "Empty");
    EXPECT_FALSE(states.MoveNext());
    EXPECT_THROW(states.Current(), InvalidOperationException);
    // Adding a state while an enumerator is open invalidates it, even one that has already run to
    // its end.
    mixer->AddClip(walk, "Walk");
    try {
        states.MoveNext();
        FAIL() << "the collection changed";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The collection has been modified, this Enumerator is invalid");
    }
}

} // namespace simple_animation_playable_test
