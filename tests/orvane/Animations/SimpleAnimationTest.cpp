/*
 * Exercises the SimpleAnimation component on a scene object: automatic play of its default clip,
 * play and fade calls by name or by hash, queued fades, editing of the state list, disabling and
 * enabling, and loading from content files. MakeFigure builds a figure with three states, and the
 * tests then step the engine, because weights and clip times change with frames. Name lookups
 * compare text, while the calls beginning with Try take a StringHash and report an unknown state
 * by returning false.
 */
#include "orvane/Animations/SimpleAnimation/SimpleAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StringHash.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using orvane::QueueMode;
using orvane::SimpleAnimation;

namespace simple_animation_test {

// Hashes of the names the states are added under, as the Try calls expect them. "Default" is the
// name the component gives the state made from its own clip.
const int kDefault = StringHash("Default");
const int kAttack = StringHash("Attack");
const int kHit = StringHash("Hit");

class SimpleAnimationTest : public testing_support::EngineTest {
protected:
    AnimationClip* MakeClip(const char* name, float length, bool loop) {
        auto* clip = Asset::Create<AnimationClip>(name);
        clip->SetLength(length);
        clip->SetLooping(loop);
        // The wrap mode is kept in step with the looping flag, so a clip either repeats or ends,
        // without mixed settings.
        clip->SetWrapMode(loop ? WrapMode::Loop : WrapMode::Once);
        return clip;
    }
    // A unit figure: "Default" from its default clip, plus "Attack" and "Hit".
    SimpleAnimation* MakeFigure(bool playAutomatically = true) {
        auto* object = SceneObject::Create("Figure");
        // The object stays inactive while the component is set up, because activation is when it
        // reads its clip and decides whether to play by itself. On an active object that would
        // happen before either setting was made.
        object->SetActive(false);
        auto* player = object->AddComponent<SimpleAnimation>();
        player->SetPlayAutomatically(playAutomatically);
        player->SetClip(idle);
        object->SetActive(true);
        // Added after activation, so these join a component whose default state may already be
        // playing; they do not start by themselves.
        player->AddState(attack, "Attack");
        player->AddState(hit, "Hit");
        return player;
    }
    void SetUp() override {
        EngineTest::SetUp();
        idle = MakeClip("Idle", 2.f, true);
        attack = MakeClip("Attack", 1.f, false);
        hit = MakeClip("Hit", 0.5f, false);
    }
    AnimationClip *idle = nullptr, *attack = nullptr, *hit = nullptr;
};

TEST_F(SimpleAnimationTest, TheDefaultStatePlaysAloneWhenCreatedWithAutomaticPlay) {
    SimpleAnimation* player = MakeFigure();
    EXPECT_TRUE(player->IsStateEnabled(kDefault));
    EXPECT_FLOAT_EQ(player->GetState("Default")->weight(), 1.f);
    Step(2, 0.1f);
    const auto& samples = player->animator()->GraphSamples();
    // Three states exist, but the stopped ones add no sample, so the animator sees the idle clip
    // alone at full weight.
    ASSERT_EQ(samples.size(), 1u) << "the animator shows what the graph plays";
    EXPECT_EQ(samples[0].clip.Get(), idle);
    EXPECT_FLOAT_EQ(samples[0].weight, 1.f);
    EXPECT_EQ(player->GetClipCount(), 3);

    SimpleAnimation* still = MakeFigure(false);
    EXPECT_FALSE(still->isPlaying());
    EXPECT_FALSE(still->Play()) << "nothing to play automatically";
}

TEST_F(SimpleAnimationTest, PlayReportsThatItStartedTheDefaultState) {
    SimpleAnimation* player = MakeFigure();
    player->Stop();
    EXPECT_TRUE(player->Play());
    EXPECT_TRUE(player->IsPlaying("Default"));
}

TEST_F(SimpleAnimationTest, TryPlayStopsEverythingBeforeLookingTheHashUp) {
    SimpleAnimation* player = MakeFigure();
    // The order matters to callers: a failed lookup has already stopped the default state, so this
    // call cannot be used to probe whether a state exists.
    EXPECT_FALSE(player->TryPlay(StringHash("Dance")));
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->TryPlay(kAttack, 2.f));
    EXPECT_FLOAT_EQ(player->GetState("Attack")->speed(), 2.f);
    EXPECT_EQ(CountLogs(LogType::Error), 0u) << "hash operations never log";
}

TEST_F(SimpleAnimationTest, TryCrossFadeFadesTheDefaultStateOut) {
    SimpleAnimation* player = MakeFigure();
    Step(3, 0.1f);
    EXPECT_TRUE(player->TryCrossFade(kAttack, 0.15f));
    EXPECT_FLOAT_EQ(player->GetState("Attack")->time(), 0.f);
    // After 0.1 s of the 0.15 s fade the default state keeps about a third of its weight and is
    // still enabled. The next 0.05 s brings it to 0, which disables it.
    Step(1, 0.1f);
    EXPECT_TRUE(player->IsStateEnabled(kDefault)) << "enabled while its weight falls";
    EXPECT_GT(player->GetState("Default")->weight(), 0.f);
    Step(1, 0.05f);
    EXPECT_FALSE(player->IsStateEnabled(kDefault));
    EXPECT_FLOAT_EQ(player->GetState("Attack")->weight(), 1.f);
}

TEST_F(SimpleAnimationTest, QueuedStatesFollowTheAttack) {
    SimpleAnimation* player = MakeFigure();
    EXPECT_TRUE(player->TryCrossFadeQueued(kHit, 0.f));
    EXPECT_TRUE(player->IsStateEnabled(kHit)) << "a fade of 0 plays at once even behind others";
    EXPECT_FALSE(player->IsStateEnabled(kDefault));

    player->TryCrossFade(kAttack, 0.15f, 1.f);
    player->TryCrossFadeQueued(kDefault, 0.2f, 1.f, QueueMode::CompleteOthers);
    // After 0.7 s the 1 s attack has 0.3 s left, more than the 0.2 s fade, so the default state
    // waits. Two more steps leave 0.1 s, and the queued fade has begun.
    Step(7, 0.1f);
    EXPECT_FALSE(player->IsStateEnabled(kDefault));
    Step(2, 0.1f);
    EXPECT_TRUE(player->IsStateEnabled(kDefault));
    EXPECT_FALSE(player->TryCrossFadeQueued(StringHash("Dance"), 0.2f));
}

TEST_F(SimpleAnimationTest, StatesAndTheirWrappers) {
    SimpleAnimation* player = MakeFigure();
    auto* legacy = MakeClip("Old", 1.f, false);
    legacy->SetLegacy(true);
    // The text is checked along with the type, which EXPECT_THROW cannot do; FAIL is reached if
    // nothing was thrown. The clip is refused before a state is made, so the count stays at 3.
    try {
        player->AddState(legacy, "Old");
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(),
                     "Legacy clip Old (AnimationClip) cannot be used in this component. Set .legacy "
                     "property to false before using this clip");
    }
    EXPECT_EQ(player->GetClipCount(), 3);
    EXPECT_THROW(player->SetClip(legacy), ArgumentException);

    const auto before = player->editorStates().size();
    // Removing an unknown name is logged and changes nothing, whereas removing by a null clip
    // throws.
    player->RemoveState("Dance");
    EXPECT_TRUE(Logged(LogType::Error,
                       "Cannot remove state with name Dance, because a state with that name doesn't exist"));
    EXPECT_EQ(player->editorStates().size(), before);
    player->RemoveState("Hit");
    EXPECT_EQ(player->editorStates().size(), before - 1) << "the editor states mirror the live ones";
    EXPECT_THROW(player->RemoveClip(nullptr), NullReferenceException);

    auto state = player->GetState("Attack");
    // Setting the wrap mode through a state is refused with a log entry, and the state goes on
    // reporting its clip's mode.
    state->SetWrapMode(WrapMode::Loop);
    EXPECT_TRUE(Logged(LogType::Error, "Not Implemented"));
    EXPECT_EQ(state->wrapMode(), WrapMode::Once);
    EXPECT_EQ((*player)["Nothing"], nullptr);

    std::vector<AnimationClip*> clips;
    player->GetAnimationClips(clips);
    // The clips come in the order their states were added. "Hit" was removed above, so two remain.
    EXPECT_EQ(clips, (std::vector<AnimationClip*>{idle, attack}));
    player->RemoveClip(attack);
    // Removing by clip takes its state away as well, and a handle obtained earlier throws instead
    // of reading a state that is gone.
    EXPECT_THROW(state->time(), InvalidOperationException);
}

TEST_F(SimpleAnimationTest, ReEnablingRestartsTheDefaultStateAlone) {
    SimpleAnimation* player = MakeFigure();
    player->Play("Attack");
    Step(3, 0.1f);
    // Disabling stops every state, so the attack is not resumed later. Enabling starts the default
    // state from time 0, not from wherever it had been.
    player->SetEnabled(false);
    EXPECT_FALSE(player->isPlaying());
    player->SetEnabled(true);
    EXPECT_TRUE(player->IsPlaying("Default"));
    EXPECT_FALSE(player->IsPlaying("Attack"));
    EXPECT_FLOAT_EQ(player->GetState("Default")->time(), 0.f);
    Step(2, 0.1f);
    EXPECT_NEAR(player->GetState("Default")->time(), 0.2f, 1e-5f) << "the graph plays again";
}

TEST_F(SimpleAnimationTest, ContentGivesTheClipsAndStates) {
    WriteContent("Clips/Idle.json",
                 R"({"asset": {"type": "AnimationClip", "fields": {"length": 2, "loop": true,
        "wrapMode": "Loop"}}})");
    WriteContent("Clips/Walk.json",
                 R"({"asset": {"type": "AnimationClip", "fields": {"length": 1, "loop": true,
        "wrapMode": "Loop"}}})");
    // The component's own clip and the entry marked as default name the same clip and yield a
    // single state, so the count below is 2 rather than 3. The @ paths match the files written
    // above.
    WriteContent("Scenes/Unit.json", R"({"scene": {"objects": [{"name": "Unit", "components": [
        {"type": "Animator"},
        {"type": "SimpleAnimation", "fields": {"m_Clip": "@Clips/Idle",
            "m_States": [{"name": "Default", "defaultState": true, "clip": "@Clips/Idle"},
                         {"name": "Walk", "clip": "@Clips/Walk"}]}}]}]}})");
    UseOwnContent();
    SceneManager::LoadScene("Unit");
    // The scene load creates the component, so it has to be searched for.
    auto* player = Object::FindFirstObjectByType<SimpleAnimation>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetClipCount(), 2);
    EXPECT_TRUE(player->IsStateEnabled(kDefault));
    EXPECT_TRUE(player->TryCrossFade(StringHash("Walk"), 0.1f, 1.5f));
    // Four steps of 0.05 s outlast the 0.1 s fade, by which time the default state has been
    // disabled.
    StepSeconds(0.2f, 0.05f);
    EXPECT_TRUE(player->IsStateEnabled(StringHash("Walk")));
    EXPECT_FALSE(player->IsStateEnabled(kDefault));
}

} // namespace simple_animation_test
