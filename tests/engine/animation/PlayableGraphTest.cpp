/*
 * Builds a small playable graph and checks how time, weights, connections and lifetimes behave.
 * Two clip nodes feed a mixer, the mixer feeds a scripted node, and an output passes the result to
 * an Animator, where the tests read it as weighted samples. The graph is advanced by hand with
 * Evaluate, or by the engine's steps after Play. Nodes and graphs are held through handles, which
 * stay usable as objects after their target is destroyed but then report themselves invalid.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationClipPlayable.h"
#include "engine/animation/AnimationMixerPlayable.h"
#include "engine/animation/AnimationPlayableOutput.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ScriptPlayable.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace playable_graph_test {

// Logs its callbacks in the order they arrive, so a test can compare the whole sequence. The
// optional hook lets a test act in the middle of a frame.
struct Probe : PlayableBehaviour {
    std::vector<std::string> calls;
    // The time of the node two levels down, taken during PrepareFrame; in the fixture that is clip
    // a, reached through the mixer.
    std::vector<double> inputTimeSeen;
    std::function<void(Playable)> onPrepare;
    void OnPlayableCreate(Playable) override { calls.push_back("create"); }
    void OnGraphStart(Playable) override { calls.push_back("start"); }
    void OnGraphStop(Playable) override { calls.push_back("stop"); }
    void OnPlayableDestroy(Playable) override { calls.push_back("destroy"); }
    void PrepareFrame(Playable playable, const FrameData& info) override {
        // std::to_string prints six decimals, so 0.1 becomes "0.100000" and is cut to "0.10".
        calls.push_back("prepare " + std::to_string(info.deltaTime).substr(0, 4));
        if (playable.GetInputCount() > 0 && playable.GetInput(0).IsValid())
            inputTimeSeen.push_back(playable.GetInput(0).GetInput(0).GetTime());
        // Comes last because the hook may destroy the graph; nothing uses the playable after it.
        if (onPrepare) onPrepare(playable);
    }
    void ProcessFrame(Playable, const FrameData&) override { calls.push_back("process"); }
};

class PlayableGraphTest : public testing_support::EngineTest {
protected:
    // Its frames are long on purpose: each advances game time whole.
    void Configure(engine::EngineSettings& settings) override { settings.maximumDeltaTime = 10.f; }
    void SetUp() override {
        EngineTest::SetUp();
        animator = SceneObject::Create("Figure")->AddComponent<Animator>();
        walk = Asset::Create<AnimationClip>("Walk");
        walk->SetLength(1.f);
        idle = Asset::Create<AnimationClip>("Idle");
        idle->SetLength(2.f);
        graph = PlayableGraph::Create("Figure graph");
        script = ScriptPlayable<Probe>::Create(graph, 1);
        // With weights of 3 and 1 set below, the mixer hands out 0.75 and 0.25, since it scales
        // them to a sum of 1.
        mixer = AnimationMixerPlayable::Create(graph, 2, true);
        a = AnimationClipPlayable::Create(graph, walk);
        b = AnimationClipPlayable::Create(graph, idle);
        // The last argument is the weight of the connection, stored with the input and readable
        // through GetInputWeight.
        EXPECT_TRUE(script.ConnectInput(0, mixer, 0, 1.f));
        EXPECT_TRUE(mixer.ConnectInput(0, a, 0, 3.f));
        EXPECT_TRUE(mixer.ConnectInput(1, b, 0, 1.f));
        output = AnimationPlayableOutput::Create(graph, "Animation", animator);
        output.SetSourcePlayable(script);
    }
    void TearDown() override {
        // Some tests destroy the graph themselves, and using a dead handle throws, so it is
        // checked first.
        if (graph.IsValid()) graph.Destroy();
        EngineTest::TearDown();
    }

    Animator* animator = nullptr;
    AnimationClip* walk = nullptr;
    AnimationClip* idle = nullptr;
    PlayableGraph graph;
    ScriptPlayable<Probe> script;
    AnimationMixerPlayable mixer;
    AnimationClipPlayable a, b;
    AnimationPlayableOutput output;
};

TEST_F(PlayableGraphTest, AFrameAdvancesPlayingNodesAndShowsTheirWeights) {
    b.Pause();
    // The first 0.1 s stays below this duration. At speed 2 the next 0.1 s counts as 0.2 and
    // brings the time to 0.3, which is past 0.25 and not cut back to it.
    a.SetDuration(0.25);
    graph.Evaluate(0.1f);
    EXPECT_DOUBLE_EQ(a.GetTime(), 0.1f);
    EXPECT_DOUBLE_EQ(b.GetTime(), 0.0) << "paused";
    EXPECT_FALSE(a.IsDone());
    a.SetSpeed(2.0);
    graph.Evaluate(0.1f);
    EXPECT_NEAR(a.GetTime(), 0.3, 1e-6);
    EXPECT_TRUE(a.IsDone()) << "its time reached its duration";

    // Samples follow the order of the mixer's inputs. The paused clip still contributes its
    // weight; only its time stands still.
    const auto& samples = animator->GraphSamples();
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].clip.Get(), walk);
    EXPECT_FLOAT_EQ(samples[0].weight, 0.75f) << "normalised: 3 of 4";
    EXPECT_FLOAT_EQ(samples[1].weight, 0.25f);
    // There is no "start" entry, because Evaluate advances a graph that was never played. "create"
    // dates from the set-up.
    EXPECT_EQ(script.GetBehaviour()->calls,
              (std::vector<std::string>{"create", "prepare 0.10", "process", "prepare 0.10", "process"}));
    EXPECT_NEAR(script.GetBehaviour()->inputTimeSeen[1], 0.1, 1e-6) << "prepared before times advance";
}

TEST_F(PlayableGraphTest, PlayingGraphsAdvanceWithTheirClock) {
    // A new graph follows game time, so the step of 0.5 s moves the clip by 0.5.
    graph.Play();
    engine->Step(0.5f);
    EXPECT_DOUBLE_EQ(a.GetTime(), 0.5f);
    Time::SetTimeScale(0.f);
    engine->Step(0.5f);
    EXPECT_DOUBLE_EQ(a.GetTime(), 0.5f) << "game time stopped";
    // Unscaled time runs on at time scale 0 and takes the clip from 0.5 to 1.0. In manual mode,
    // engine steps no longer move it.
    graph.SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    engine->Step(0.5f);
    EXPECT_DOUBLE_EQ(a.GetTime(), 1.0);
    graph.SetTimeUpdateMode(DirectorUpdateMode::Manual);
    engine->Step(0.5f);
    EXPECT_DOUBLE_EQ(a.GetTime(), 1.0);
    graph.Stop();
    // Stopping a stopped graph does nothing, so the behaviour hears of it once.
    graph.Stop();
    EXPECT_EQ(script.GetBehaviour()->calls.front(), "create");
    EXPECT_EQ(std::count(script.GetBehaviour()->calls.begin(), script.GetBehaviour()->calls.end(), "stop"),
              1);
    EXPECT_FALSE(graph.IsPlaying());
}

TEST_F(PlayableGraphTest, ConnectionsRefuseTakenPortsAndCycles) {
    // A spare clip node, free to connect, so the two refusals below are due to the mixer's input
    // and not to this node.
    auto extra = AnimationClipPlayable::Create(graph, walk);
    EXPECT_FALSE(mixer.ConnectInput(0, extra)) << "input taken";
    EXPECT_FALSE(mixer.ConnectInput(5, extra)) << "no such input";
    auto other = AnimationMixerPlayable::Create(graph, 1);
    EXPECT_FALSE(other.ConnectInput(0, a)) << "a already feeds the mixer";
    a.AddInput(script);
    EXPECT_TRUE(a.GetInput(0).IsNull()) << "the script feeds a already, through the mixer: a cycle";
    EXPECT_TRUE(Logged(LogType::Error, "cycle"));
    // Disconnecting frees both ends: the mixer's input becomes empty, and a can feed another node,
    // which was refused above.
    mixer.DisconnectInput(0);
    EXPECT_TRUE(mixer.GetInput(0).IsNull());
    EXPECT_TRUE(other.ConnectInput(0, a, 0, 0.5f));
    EXPECT_FLOAT_EQ(other.GetInputWeight(0), 0.5f);
    // Shrinking drops input 1 although clip b was connected to it, and its index is out of range
    // from then on.
    mixer.SetInputCount(1);
    EXPECT_EQ(mixer.GetInputCount(), 1);
    EXPECT_THROW(mixer.GetInputWeight(1), ArgumentOutOfRangeException);
}

TEST_F(PlayableGraphTest, DestroyedNodesAndGraphsReadAsInvalid) {
    const int before = graph.GetPlayableCount();
    // Takes the mixer and everything that feeds it, which is three nodes. The script node above it
    // survives with an empty input.
    graph.DestroySubgraph(mixer);
    EXPECT_FALSE(mixer.IsValid());
    EXPECT_FALSE(a.IsValid());
    EXPECT_FALSE(b.IsValid());
    EXPECT_EQ(graph.GetPlayableCount(), before - 3);
    EXPECT_TRUE(script.GetInput(0).IsNull());
    EXPECT_THROW(a.GetTime(), InvalidOperationException);
    // Created after three nodes were freed, so it may take over one of their places; the old
    // handle must not come back to life through that.
    auto reused = AnimationClipPlayable::Create(graph, idle);
    EXPECT_FALSE(a.IsValid()) << "a reused slot is a new node";
    EXPECT_TRUE(reused.IsValid());

    Probe* probe = script.GetBehaviour();
    graph.Destroy();
    EXPECT_FALSE(graph.IsValid());
    EXPECT_FALSE(script.IsValid());
    EXPECT_THROW(graph.Play(), InvalidOperationException);
    // The same rule for graphs: a new graph must not make the handle of the destroyed one valid
    // again.
    PlayableGraph next = PlayableGraph::Create();
    EXPECT_FALSE(graph.IsValid()) << "the old handle stays invalid when its slot is reused";
    next.Destroy();
    (void)probe;
}

TEST_F(PlayableGraphTest, AHookMayDestroyItsOwnGraph) {
    // The hook runs inside PrepareFrame, so the graph disappears while Evaluate is still working
    // on it. Evaluate has to return normally, with no exception logged.
    script.GetBehaviour()->onPrepare = [this](Playable) { graph.Destroy(); };
    graph.Evaluate(0.1f);
    EXPECT_FALSE(graph.IsValid());
    EXPECT_EQ(CountLogs(LogType::Exception), 0u);
}

} // namespace playable_graph_test
