/*
 * Checks the lookups an animation set offers: from an action and combo step to a state hash, from
 * a state hash to the item that describes it, and from a field name to a clip. Most cases start
 * from a blank asset and set just the fields they need. The last one loads a set from JSON content
 * instead, which shows the defaults of the fields left out. Items are compared by address where it
 * matters that the stored item itself is returned.
 */
#include "orvane/Animations/CharacterAnimationInfo.h"

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "orvane/Animations/CharacterAnimatorHash.h"
#include "support/ContentFields.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using namespace engine;
using orvane::CharacterActionAnimation;
using orvane::CharacterActionAnimations;
using orvane::CharacterAnimationInfo;
using H = orvane::CharacterAnimatorHash;

namespace character_animation_info_test {

class CharacterAnimationInfoTest : public testing_support::EngineTest {
protected:
    // The base SetUp runs first, so the engine is ready before an asset is created in it.
    void SetUp() override {
        EngineTest::SetUp();
        info = Asset::Create<CharacterAnimationInfo>("Info");
    }
    CharacterAnimationInfo* info = nullptr;
};

// One row of the attack table. The step may be negative or lie past the end of the combo, and
// expected is the hash of the state to play.
struct AttackCase {
    CharacterActionAnimation action;
    int comboCount; // of light attacks
    int step;
    int expected;
};

TEST_F(CharacterAnimationInfoTest, ChoosesTheAttackStateByActionAndComboStep) {
    using A = CharacterActionAnimation;
    // Light steps wrap by the combo count: step 3 of 3 gives 3 % 3 = 0, Light1, and step 3 of 2
    // gives 1, Light2. Negative steps and a count of 0 give Light1, and step 4 of 5 is capped at
    // Light3, the highest state. Actions with a channel state use it for steps above 0,
    // single-state actions ignore the step, and an unknown action gives 0.
    const AttackCase cases[] = {
        {A::Light, 3, 0, H::Light1},
        {A::Light, 3, 1, H::Light2},
        {A::Light, 3, 2, H::Light3},
        {A::Light, 3, 3, H::Light1},
        {A::Light, 3, -4, H::Light1},
        {A::Light, 0, 7, H::Light1},
        {A::Light, 2, 3, H::Light2},
        {A::Light, 5, 4, H::Light3},
        {A::Light, 5, 5, H::Light1},
        {A::Spin, 0, 0, H::Spin},
        {A::Spin, 0, 1, H::SpinChannel},
        {A::Spin, 0, -1, H::Spin},
        {A::ThrowMagic, 0, 2, H::ThrowMagicChannel},
        {A::UseItem, 0, 5, H::UseItemChannel},
        {A::UseMagic, 0, 0, H::UseMagic},
        {A::Ground, 0, 9, H::Ground},
        {A::JumpBack, 0, 1, H::JumpBack},
        {static_cast<A>(99), 0, 0, 0},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.action) << " x" << c.comboCount << " step " << c.step);
        testing_support::SetField(info, "_baseAttackLightCount", c.comboCount);
        EXPECT_EQ(info->GetIDAttack(c.action, c.step), c.expected);
    }
    // 3 % 2 = 1 selects Heavy2, while Accurate keeps its own default count and starts over at its
    // first state.
    testing_support::SetField(info, "_baseAttackHeavyCount", 2);
    EXPECT_EQ(info->GetIDAttack(A::Heavy, 3), H::Heavy2) << "each kind counts its own combo";
    EXPECT_EQ(info->GetIDAttack(A::Accurate, 3), H::Accurate1);
}

TEST_F(CharacterAnimationInfoTest, HeldFormsFallBackToCastHold) {
    using A = CharacterActionAnimation;
    // Six actions have a held state of their own; Jump and UseMagic stand for those without one.
    const std::pair<A, int> cases[] = {
        {A::Light, H::LightHold}, {A::Heavy, H::HeavyHold},   {A::Accurate, H::AccurateHold},
        {A::Spin, H::SpinHold},   {A::Ground, H::GroundHold}, {A::Aerial, H::AerialHold},
        {A::Jump, H::CastHold},   {A::UseMagic, H::CastHold},
    };
    for (auto [action, expected] : cases)
        EXPECT_EQ(info->GetIDHold(action), expected) << static_cast<int>(action);
}

TEST_F(CharacterAnimationInfoTest, ActionItemsAnswerForTheirStatesAndChannelsForTheirBaseAction) {
    auto* spinClip = Asset::Create<AnimationClip>("SpinClip");
    auto* castClip = Asset::Create<AnimationClip>("CastClip");
    // Spin is an item with a clip and a ratio, CastHold a bare clip. The "#" names are resolved
    // through the second map.
    testing_support::SetField(info, "_baseCharacterActions",
                              {{"Spin", {{"Clip", "#spin"}, {"Ratio", 0.8}}}, {"CastHold", "#cast"}},
                              {{"spin", spinClip}, {"cast", castClip}});
    const CharacterActionAnimations& actions = info->BaseCharacterActions();

    // Comparing addresses shows that the lookup returns the stored item, not a copy, and that a
    // channel state shares the item of its base action.
    EXPECT_EQ(&info->GetActionInfo(H::SpinChannel), &actions.Spin);
    EXPECT_EQ(actions.GetInfo(H::Spin).Clip.Get(), spinClip);
    EXPECT_FLOAT_EQ(actions.GetInfo(H::Spin).Ratio, 0.8f);
    EXPECT_EQ(&actions.GetInfo(H::UseItemChannel), &actions.UseItem);
    EXPECT_FLOAT_EQ(actions.GetInfo(H::Light2).Ratio, 0.5f) << "an item left unset keeps its default";
    // Ids without an item get one shared empty item. Its ratio of 1 differs from the 0.5 of an
    // unset item, so the two can be told apart. CastHold belongs here although its clip is set,
    // because it has no item.
    for (int id : {H::CastHold, 0, H::MoveSpeed}) {
        EXPECT_EQ(&actions.GetInfo(id), &CharacterActionAnimations::Empty());
        EXPECT_FLOAT_EQ(actions.GetInfo(id).Ratio, 1.f);
    }
    // An item converts to its clip, so it can be passed where a clip is expected.
    EXPECT_EQ(static_cast<AnimationClip*>(actions.Spin), spinClip);

    EXPECT_EQ(actions.GetClip("Spin"), spinClip);
    EXPECT_EQ(actions.GetClip("CastHold"), castClip) << "a plain clip field";
    EXPECT_EQ(actions.GetClip("spin"), nullptr) << "case-sensitive";
    // Empty is a static member of the type, not one of its clip fields, so the name finds nothing.
    EXPECT_EQ(actions.GetClip("Empty"), nullptr);
    EXPECT_EQ(actions.GetClip("SpinChannel"), nullptr) << "not set";
}

TEST_F(CharacterAnimationInfoTest, HashesAreTheAnimatorsHashesOfTheirNames) {
    // The constants must equal the animator's own hashes, or lookups by these numbers would miss
    // the named states and parameters.
    EXPECT_EQ(H::MoveLerp, Animator::StringToHash("MoveLerp"));
    EXPECT_EQ(H::UseMagicChannel, Animator::StringToHash("UseMagicChannel"));
}

TEST_F(CharacterAnimationInfoTest, LoadsFromContentWithItsDefaults) {
    // Fields not listed here keep their defaults, and "@Clips/Idle" points at the second content
    // entry by its path.
    WriteContent("Data/Hero.json", R"({"asset": {"type": "CharacterAnimationInfo", "name": "Hero", "fields": {
        "_runAnimationSpeedMultiplier": 1.5,
        "_baseIdle": "@Clips/Idle",
        "_baseAttackLightCount": 2,
        "_baseCharacterActions": {"Light1": {"Ratio": 0.3, "PauseProceduralAnimations": true}}}}})");
    WriteContent("Clips/Idle.json", R"({"asset": {"type": "AnimationClip", "name": "Idle", "fields": {}}})");
    // Both entries are written before the switch to this content and before the load that follows
    // the reference between them.
    UseOwnContent();
    auto* loaded = Resources::Load<CharacterAnimationInfo>("Data/Hero");
    ASSERT_NE(loaded, nullptr);
    EXPECT_FLOAT_EQ(loaded->RunAnimationSpeedMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(loaded->WalkAnimationSpeedMultiplier(), 1.f);
    EXPECT_EQ(loaded->WalkToRunAnimationMovementSpeedTransition(), Vector2(4.f, 4.f));
    ASSERT_NE(loaded->BaseIdle(), nullptr);
    EXPECT_EQ(loaded->BaseIdle()->Name(), "Idle");
    // The loaded combo count of 2 is in effect: 3 % 2 = 1 selects the second state.
    EXPECT_EQ(loaded->GetIDAttack(CharacterActionAnimation::Light, 3), H::Light2);
    EXPECT_TRUE(loaded->GetActionInfo(H::Light1).PauseProceduralAnimations);
    EXPECT_FLOAT_EQ(loaded->GetActionInfo(H::Light1).Ratio, 0.3f);
    EXPECT_EQ(loaded->runtimeAnimatorController(), nullptr);
}

} // namespace character_animation_info_test
