/*
 * Tests for the numbers and state a BattleActor keeps: health, multipliers, hits, stacked status
 * effects, stun and root counters, and the health bar. The fixture makes a fresh actor for each
 * test, and its effects carry a Recorder that writes each applied or cancelled stack change to one
 * shared log, so the order of changes can be compared as text. No frames are stepped here: results
 * are read straight after each call.
 */
#include "game/Battle/BattleActor.h"

#include "engine/core/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Battle/StatusEffect.h"
#include "game/UI/UIHealthBar.h"
#include "orvane/Navigation/DummyNavigator.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace battle_actor_test {

using game::BattleActor;
using game::HitInfo;
using game::StatusEffect;

// Keeps every change its effect makes, as "apply 2" or "cancel -2".
class Recorder : public StatusEffect::Behaviour {
public:
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void OnApply(BattleActor*, int deltaStack, BattleActor*, std::optional<engine::Vector3>) override {
        _log.push_back("apply " + std::to_string(deltaStack));
    }
    void OnCancel(BattleActor*, int deltaStack) override {
        _log.push_back("cancel " + std::to_string(deltaStack));
    }

private:
    // Refers to the log of the fixture rather than owning one, so that log must outlive any call
    // made to the behaviour.
    std::vector<std::string>& _log;
};

class CountingNavigator : public orvane::DummyNavigator {
    ENGINE_OBJECT(CountingNavigator, orvane::DummyNavigator)
public:
    // Counts without calling the base class, so the test sees how often the actor asks for a stop.
    void Stop() override { ++stops; }
    int stops = 0;
};

ENGINE_REGISTER_TYPE(CountingNavigator)

class BattleActorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        actor = engine::SceneObject::Create("Actor")->AddComponent<BattleActor>();
    }
    // Each effect gets its own Recorder, but all of them write to the same log. A maxStack of -1
    // means no limit.
    StatusEffect* Effect(int maxStack) {
        auto* effect = engine::Asset::Create<StatusEffect>("Effect");
        effect->SetMaxStack(maxStack);
        effect->AddBehaviour(std::make_unique<Recorder>(log));
        return effect;
    }
    BattleActor* actor = nullptr;
    std::vector<std::string> log;
};

TEST_F(BattleActorTest, MultipliersRoundHalfToEvenAndNeverGoBelowOne) {
    struct Case {
        int base;
        float mult;
        int expected;
    } cases[] = {{1, 0.2f, 1}, {200, 1.f, 200}, {5, 0.5f, 2}, {7, 0.5f, 4}, {0, 3.f, 1}};
    // 5 x 0.5 = 2.5 goes down to 2 and 7 x 0.5 = 3.5 up to 4, both to the even neighbour. 1 x 0.2
    // would round to 0 and is lifted to 1, as is a base of 0.
    for (const Case& c : cases) {
        actor->MaxHealth = c.base;
        actor->SetMaxHealthMult(c.mult);
        actor->AttackPower = c.base;
        actor->SetAttackPowerMult(c.mult);
        EXPECT_EQ(actor->ActualMaxHealth(), c.expected) << c.base << " x " << c.mult;
        EXPECT_EQ(actor->ActualAttackPower(), c.expected) << c.base << " x " << c.mult;
    }
}

TEST_F(BattleActorTest, AHitAddsItsShareOfTheSourcesAttackPower) {
    auto* source = engine::SceneObject::Create("Source")->AddComponent<BattleActor>();
    source->AttackPower = 25;
    HitInfo hit;
    hit.BaseValue = 10;
    hit.AttackPowerRatio = 0.5f;
    // The base of 10 plus 25 x 0.5 = 12.5 gives 22; without a source only the base counts.
    EXPECT_EQ(hit.GetValue(source), 22) << "12.5 rounds to even";
    EXPECT_EQ(hit.GetValue(nullptr), 10);
    // Flattening fixes the value worked out from the source and clears the ratio, so the attack
    // power cannot be added a second time.
    const HitInfo flat = hit.Flatten(source);
    EXPECT_EQ(flat.BaseValue, 22);
    EXPECT_EQ(flat.AttackPowerRatio, 0.f);
    EXPECT_FALSE(hit.NoValue());
    EXPECT_TRUE(HitInfo{}.NoValue());

    actor->SetHealth(100);
    const game::HitResult result = actor->ApplyHit(hit, source, std::nullopt);
    EXPECT_EQ(result.Value, 22);
    EXPECT_FALSE(result.IsRegen);
    EXPECT_EQ(actor->Health(), 78);

    HitInfo heal;
    // 78 + 500 would be 578; the actor's maximum was left at its default, so health stops at 200.
    heal.BaseValue = 500;
    heal.IsRegen = true;
    EXPECT_TRUE(actor->ApplyHit(heal, nullptr, std::nullopt).IsRegen);
    EXPECT_EQ(actor->Health(), 200) << "health is clamped to the maximum";
}

TEST_F(BattleActorTest, ADisabledActorIgnoresHits) {
    auto* effect = Effect(-1);
    actor->SetHealth(50);
    actor->SetEnabled(false);
    HitInfo hit;
    hit.BaseValue = 10;
    // The hit carries both damage and an effect, so the checks show that neither gets through.
    hit.AddedEffectStack.emplace_back(effect);
    const game::HitResult result = actor->ApplyHit(hit, nullptr, std::nullopt);
    EXPECT_EQ(result.Value, 0);
    EXPECT_FALSE(result.IsRegen);
    EXPECT_EQ(actor->Health(), 50);
    EXPECT_EQ(actor->GetEffectStackCount(effect), 0);
}

TEST_F(BattleActorTest, TheMaximumStackCapsApplyingCountingAndCancelling) {
    auto* capped = Effect(2);
    // Three stacks are cut to two, logged as "apply 2". The next call finds the effect full and
    // logs nothing.
    actor->AddEffectStack(capped, 3, nullptr, std::nullopt);
    actor->AddEffectStack(capped, 1, nullptr, std::nullopt);
    EXPECT_EQ(actor->GetEffectStackCount(capped), 2);
    auto* unbounded = Effect(-1);
    HitInfo hit;
    // The same effect listed twice is applied one stack at a time, giving two "apply 1" entries,
    // whereas clearing cancels both in a single "cancel -2".
    hit.AddedEffectStack = {engine::Ref<StatusEffect>(unbounded), engine::Ref<StatusEffect>(unbounded)};
    actor->ApplyHit(hit, nullptr, std::nullopt);
    EXPECT_EQ(actor->GetEffectStackCount(unbounded), 2);
    actor->ClearEffects();
    EXPECT_EQ(log, (std::vector<std::string>{"apply 2", "apply 1", "apply 1", "cancel -2", "cancel -2"}))
        << "the last added effect is cancelled first";
    EXPECT_EQ(actor->GetEffectStackCount(capped), 0);
    EXPECT_EQ(actor->StatusEffectCount(), 0u);
    actor->AddEffectStack(capped, 1, nullptr, std::nullopt);
    EXPECT_EQ(actor->GetEffectStackCount(capped), 1) << "a cleared effect starts again from an empty queue";
}

TEST_F(BattleActorTest, TheHealthBarFollowsTheHealth) {
    auto* barObject = engine::RectTransform::Create("Bar")->sceneObject();
    // Both objects stay inactive until their private fields are set, so that activation already
    // finds the image and the bar.
    barObject->SetActive(false);
    auto* fill = barObject->AddComponent<engine::Image>();
    auto* bar = barObject->AddComponent<game::UIHealthBar>();
    testing_support::SetField(bar, "_fillImage", "#f", {{"f", fill}});
    barObject->SetActive(true);
    auto* object = engine::SceneObject::Create("Bearer");
    object->SetActive(false);
    auto* bearer = object->AddComponent<BattleActor>();
    testing_support::SetField(bearer, "_uiHealthBar", "#b", {{"b", bar}});
    object->SetActive(true);
    EXPECT_TRUE(bar->Enabled());
    // 150 of the default maximum of 200 fills 0.75 of the bar. A negative health is stored as 0.
    bearer->SetHealth(150);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
    bearer->SetHealth(-10);
    EXPECT_EQ(bearer->Health(), 0);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.f);
}

TEST_F(BattleActorTest, TheFirstStunOrRootStopsTheNavigator) {
    auto* object = engine::SceneObject::Create("Walker");
    auto* navigator = object->AddComponent<CountingNavigator>();
    actor = object->AddComponent<BattleActor>();
    // Only a rise from zero stops the navigator: stun 1 stops it, a repeated 1 and then 2 do not,
    // and root 1 does, which makes two stops.
    actor->SetStunModifier(1);
    actor->SetStunModifier(1);
    EXPECT_TRUE(actor->IsStunned());
    actor->SetStunModifier(2);
    actor->SetRootModifier(1);
    EXPECT_TRUE(actor->IsRooted());
    EXPECT_EQ(navigator->stops, 2);
    actor->SetStunModifier(0);
    EXPECT_FALSE(actor->IsStunned());
}

TEST_F(BattleActorTest, BehaviourStatesAreMadeOnceAndKeepTheirType) {
    Recorder behaviour(log);
    // The first call creates the state and returns a reference, so the 7 written through it is
    // found by the next call with the same behaviour and type.
    actor->GetEffectBehaviourState<int>(&behaviour) = 7;
    EXPECT_EQ(actor->GetEffectBehaviourState<int>(&behaviour), 7);
    EXPECT_THROW(actor->GetEffectBehaviourState<float>(&behaviour), engine::InvalidCastException);
}

} // namespace battle_actor_test
