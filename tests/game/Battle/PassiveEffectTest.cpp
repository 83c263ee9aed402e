/*
 * Follows a passive effect from its level list to the stacks on an actor. PassiveEffect::OnApply()
 * picks a level and adds that level's status effect to the actor, which caps the count and tells
 * the effect's behaviours how much it changed. The assets are small JSON files written by SetUp(),
 * and a recording behaviour makes each change visible.
 */
#include "game/Battle/PassiveEffect.h"

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "game/Battle/BattleActor.h"
#include "game/Battle/StatusEffect.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace passive_effect_test {

using game::BattleActor;
using game::PassiveEffect;
using game::StatusEffect;

// Keeps every stack change applied to it.
class Recorder : public StatusEffect::Behaviour {
public:
    explicit Recorder(std::vector<int>& applied) : _applied(applied) {}
    void OnApply(BattleActor*, int deltaStack, BattleActor*, std::optional<engine::Vector3>) override {
        _applied.push_back(deltaStack);
    }

private:
    // A reference to the test's vector, not a copy: the status effect owns the recorder, so this
    // is how the test sees the results.
    std::vector<int>& _applied;
};

class PassiveEffectTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The maximum of 2 is lower than the 3 stacks Rend asks for, so the cap comes into play on
        // the first application.
        WriteContent("Data/Bleed.json", R"({"asset": {"type": "StatusEffect", "fields": {"_maxStack": 2}}})");
        // Level 0 asks for 3 stacks, level 1 has no status effect, and level 2 leaves out the
        // stack count to get the default.
        WriteContent("Data/Rend.json", R"({"asset": {"type": "PassiveEffect", "fields": {"_levels": [
            {"_statusEffect": "@Data/Bleed", "_stackCount": 3}, {}, {"_statusEffect": "@Data/Bleed"}]}}})");
        UseOwnContent();
        bleed = engine::Resources::Load<StatusEffect>("Data/Bleed");
        // Rend must refer to this same loaded Bleed; with a separate copy the recorder would hear
        // nothing.
        bleed->AddBehaviour(std::make_unique<Recorder>(applied));
        actor = engine::SceneObject::Create("Actor")->AddComponent<BattleActor>();
    }
    StatusEffect* bleed = nullptr;
    BattleActor* actor = nullptr;
    std::vector<int> applied;
};

TEST_F(PassiveEffectTest, ALevelWithAStatusEffectAddsItsStacksAndOthersDoNothing) {
    auto* rend = engine::Resources::Load<PassiveEffect>("Data/Rend");
    // Level 1 is empty, 3 is past the last index of 2, and -1 is below the first. Each must be
    // ignored without throwing.
    rend->OnApply(actor, 1);
    rend->OnApply(actor, 3);
    rend->OnApply(actor, -1);
    EXPECT_EQ(actor->GetEffectStackCount(bleed), 0);
    EXPECT_TRUE(applied.empty());
    rend->OnApply(actor, 0);
    EXPECT_EQ(applied, (std::vector<int>{2})) << "3 stacks, of which 2 fit under the maximum";
    EXPECT_EQ(actor->GetEffectStackCount(bleed), 2);
    // The default of 1 brings the queued stacks to 3 + 1 = 4, but the capped count stays at 2.
    // With a change of 0 the behaviour is not called.
    rend->OnApply(actor, 2);
    EXPECT_EQ(applied, (std::vector<int>{2})) << "one more applies nothing";
    EXPECT_EQ(actor->GetEffectStackCount(bleed), 2) << "the count is capped, the queue holds 4";

    EXPECT_EQ(engine::Asset::Create<PassiveEffect>("New")->Levels().size(), 1u)
        << "a new asset has one level";
    EXPECT_EQ(engine::Asset::Create<PassiveEffect>("New")->Levels()[0].StackCount(), 1);
}

TEST_F(PassiveEffectTest, AnEffectWithoutAMaximumIsNeverCapped) {
    auto* unbounded = engine::Asset::Create<StatusEffect>("Unbounded");
    std::vector<int> changes;
    unbounded->AddBehaviour(std::make_unique<Recorder>(changes));
    actor->AddEffectStack(unbounded, 3, nullptr, std::nullopt);
    // Adding 0 stacks must not reach the behaviours, so the record goes straight from 3 to 4.
    actor->AddEffectStack(unbounded, 0, nullptr, std::nullopt);
    actor->AddEffectStack(unbounded, 4, nullptr, std::nullopt);
    EXPECT_EQ(changes, (std::vector<int>{3, 4}));
    EXPECT_EQ(actor->GetEffectStackCount(unbounded), 7);
    // Counts are kept per effect, and one that was not applied reads as 0.
    EXPECT_EQ(actor->GetEffectStackCount(bleed), 0);
}

} // namespace passive_effect_test
