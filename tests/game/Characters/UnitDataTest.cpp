/*
 * Checks unit assets from their names and unlock levels through upgrade prices and level bonuses
 * to faction looks, pooled figures and content errors. Tests that need the shared roster call
 * Load() first and then fetch units through Unit(); the others create a bare asset in memory or
 * write an extra JSON file and load it directly. Bonus queries hand back one shared object, so a
 * result has to be checked before the next query overwrites it. Load counts come from the asset
 * store's call log, which tells a fresh load from a reuse of what is already there.
 */
#include "game/Characters/UnitData.h"

#include "UnitTestSupport.h"
#include "engine/core/Asset.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AssetStore.h"
#include "engine/render/Sprite.h"
#include "game/Battle/PassiveEffect.h"
#include "game/Battle/UnitCharacter.h"
#include "game/Characters/UnitDataCategoryExtender.h"
#include "game/Characters/UnitDataRarityExtender.h"
#include "game/Player/PassiveBonus.h"
#include "game/Player/StatBonus.h"
#include "orvane/Pooling/Pool.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace unit_data_test {

using game::UnitData;
using Category = UnitData::CategoryType;
using Faction = UnitData::FactionType;
using Rarity = UnitData::RarityType;

class UnitDataTest : public game_testing::UnitsTest {
protected:
    // Compares whole log entries, closing parenthesis included, so asking for Prefabs/Soldier does
    // not also count Prefabs/Soldier_Outlaw.
    std::size_t Loads(const std::string& path) const {
        const auto& calls = engine::AssetStore::Current().Calls();
        return std::size_t(std::count(calls.begin(), calls.end(), "LoadAssetAsync(" + path + ")"));
    }
    // The message of the content error loading this unit raises, or "" when it loads.
    std::string Error(const std::string& fields) {
        // The argument is pasted between the braces of "fields", so it must hold bare members
        // without outer braces of its own. Repeated calls write to the same path, which is why the
        // expected messages name Data/Broken.json.
        WriteContent("Data/Broken.json", R"({"asset": {"type": "UnitData", "fields": {)" + fields + "}}}");
        // Only a content error is turned into text; another kind of exception leaves this helper
        // and fails the test.
        try {
            engine::Resources::Load<UnitData>("Data/Broken");
        } catch (const engine::ContentException& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(UnitDataTest, UnlockLevelsAndNamesFollowTheChapterAndTheAssetName) {
    // The first three pairs fit level = 4 * chapter - 3: chapter 3 gives 12 - 3 = 9, and chapter 0
    // gives -3, so there is no clamp to level 1. For the largest int the product would overflow,
    // and the result is expected to stop at the largest int.
    const std::pair<int, int> chapters[] = {
        {0, -3}, {1, 1}, {3, 9}, {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
    for (const auto& [chapter, level] : chapters) {
        auto* unit = engine::Asset::Create<UnitData>("Unit");
        testing_support::SetField(unit, "_unlockAtChapter", chapter);
        EXPECT_EQ(unit->UnlockedAtLevelNumber(), level) << chapter;
        EXPECT_EQ(unit->StartLevel(), 1);
    }
    // An underscore becomes one space, even before a capital, and a digit is split off as a word
    // of its own. The id keeps the raw asset name behind its prefix, so changing the displayed
    // form leaves lookups alone.
    EXPECT_EQ(engine::Asset::Create<UnitData>("Heavy_Knight2")->DisplayedName(), "Heavy Knight 2");
    EXPECT_EQ(engine::Asset::Create<UnitData>("ArcherGuard")->DisplayedName(), "Archer Guard");
    EXPECT_EQ(engine::Asset::Create<UnitData>("ArcherGuard")->Id(), "UNIT.ArcherGuard");
}

TEST_F(UnitDataTest, UpgradePricesAreTheSameForEveryRarity) {
    const std::pair<int, int> prices[] = {{1, 50}, {2, 65}, {10, 185}, {49, 770}};
    for (const auto& [level, price] : prices)
        for (Rarity rarity : {Rarity::Common, Rarity::Rare, Rarity::Epic, Rarity::Legendary})
            EXPECT_EQ(UnitData::GetUpgradeGemCost(level, rarity), price) << level;
    EXPECT_GT(UnitData::GetUpgradeGemCost(std::numeric_limits<int>::max(), Rarity::Common), 0)
        << "a level far out of the game's range saturates instead of wrapping";
    EXPECT_EQ(UnitData::RequiredCardToUpgrade(Rarity::Legendary).size(), 8u);
    EXPECT_EQ(UnitData::RequiredCardToUpgrade(Rarity::Common).back(), 100);
}

TEST_F(UnitDataTest, BonusesUnlockEveryThirdLevelInListOrder) {
    Load();
    UnitData* soldier = Unit("Soldier");
    auto* guard = engine::Resources::Load<game::PassiveEffect>("Data/Guard");
    // List entry i, counted from 0, unlocks at level 3 * (i + 1). At level 8 the entries for
    // levels 3 and 6 count and Guard, due at 9, is still locked. The roster's stat bonuses name no
    // FloatValue, so 0.15 is the default of that field.
    const auto& atEight = soldier->GetUpgradeBonusModifiers(8);
    EXPECT_FLOAT_EQ(atEight.HealthMultBonus, 0.15f);
    EXPECT_FLOAT_EQ(atEight.AttackPowerMultBonus, 0.15f);
    EXPECT_TRUE(atEight.PassiveEffects.empty());
    EXPECT_EQ(atEight.LockedLevel(guard), 9);
    EXPECT_EQ(&atEight, &UnitData::CardUpgradeBonusModifiers()) << "one shared object";

    // This refills the shared object, so atEight now shows level 2 as well. The zeros prove that
    // the totals of the earlier query are cleared and not added to.
    const auto& atTwo = soldier->GetUpgradeBonusModifiers(2);
    EXPECT_EQ(atTwo.HealthMultBonus, 0.f);
    EXPECT_EQ(atTwo.AttackPowerMultBonus, 0.f);
    EXPECT_EQ(atTwo.LockedLevel(guard), 9);

    // Level 9 reaches the third entry exactly, which moves Guard from the locked passives to the
    // granted ones.
    const auto& atNine = soldier->GetUpgradeBonusModifiers(9);
    ASSERT_EQ(atNine.PassiveEffects.size(), 1u);
    EXPECT_EQ(atNine.PassiveEffects[0], guard);
    EXPECT_TRUE(atNine.LockedPassiveEffects.empty());

    // The five entries take levels 3, 6, 9, 12 and 15. The null keeps its place in the count, and
    // Rage appears twice, at 9 and 12.
    WriteContent("Data/Gaps.json", R"({"asset": {"type": "UnitData", "fields": {"_upgradeBonuses": [
        null, {"type": "StatBonus", "fields": {"Stat": "AttackSpeedPAdd", "FloatValue": 0.5}},
        {"type": "PassiveBonus", "fields": {"PassiveEffect": "@Data/Rage"}},
        {"type": "PassiveBonus", "fields": {"PassiveEffect": "@Data/Rage"}},
        {"type": "StatBonus", "fields": {"Stat": "WallDamageAdd", "IntValue": 2}}]}}})");
    auto* gaps = engine::Resources::Load<UnitData>("Data/Gaps");
    auto* rage = engine::Resources::Load<game::PassiveEffect>("Data/Rage");
    // Level 5 has passed only the null entry. If nulls were skipped, the attack speed bonus would
    // move up to level 3 and already count here.
    const auto& atFive = gaps->GetUpgradeBonusModifiers(5);
    EXPECT_EQ(atFive.AttackSpeedMultBonus, 0.f) << "a null entry still takes level 3";
    EXPECT_EQ(atFive.LockedLevel(rage), 9) << "the first level that would grant it";
    // Level 15 reaches the last entry. A passive listed twice is granted twice rather than merged,
    // and the wall damage bonus takes its amount from IntValue where the attack speed bonus uses
    // FloatValue.
    const auto& atFifteen = gaps->GetUpgradeBonusModifiers(15);
    EXPECT_FLOAT_EQ(atFifteen.AttackSpeedMultBonus, 0.5f);
    EXPECT_EQ(atFifteen.PassiveEffects, (std::vector<game::PassiveEffect*>{rage, rage}));
    EXPECT_EQ(atFifteen.WallDamageAddBonus, 2);
}

TEST_F(UnitDataTest, CategoriesFormATriangleThatMagicStandsOutside) {
    // A row holds a category, then the expected pair with the weak one first. The strong column
    // closes a circle: Infantry leads to Ranged, Ranged to Cavalry and Cavalry back to Infantry.
    const std::tuple<Category, Category, Category> triangle[] = {
        {Category::Infantry, Category::Cavalry, Category::Ranged},
        {Category::Ranged, Category::Infantry, Category::Cavalry},
        {Category::Cavalry, Category::Ranged, Category::Infantry},
    };
    for (const auto& [category, weak, strong] : triangle)
        EXPECT_EQ(game::UnitDataCategoryExtender::GetWeakAndStrong(category), std::make_pair(weak, strong));
    // Magic is a real category without a pair, so asking is an invalid operation; 7 is no category
    // at all and counts as an argument out of range.
    EXPECT_THROW(game::UnitDataCategoryExtender::GetWeakAndStrong(Category::Magic),
                 engine::InvalidOperationException);
    EXPECT_THROW(game::UnitDataCategoryExtender::GetWeakAndStrong(static_cast<Category>(7)),
                 engine::ArgumentOutOfRangeException);
}

TEST_F(UnitDataTest, RarityColoursComeFromTheRegistryAndTheTextIsLighter) {
    Load();
    EXPECT_EQ(game::UnitDataRarityExtender::GetBackgroundColor(Rarity::Common),
              engine::Color(0.5f, 0.1f, 0.1f, 1));
    // The text colour is the background plus 0.2 on red, green and blue and plus 1 on alpha: 0.5
    // becomes 0.7, 0.1 becomes 0.3 and alpha 1 becomes 2. Legendary starts at red 1 and so ends at
    // 1.2, above the usual range.
    const engine::Color text = game::UnitDataRarityExtender::GetTextColor(Rarity::Common);
    EXPECT_FLOAT_EQ(text.r, 0.7f);
    EXPECT_FLOAT_EQ(text.g, 0.3f);
    EXPECT_FLOAT_EQ(text.b, 0.3f);
    EXPECT_FLOAT_EQ(text.a, 2.f) << "unclamped";
    EXPECT_FLOAT_EQ(game::UnitDataRarityExtender::GetTextColor(Rarity::Legendary).r, 1.2f);
    // The registry lists four colours, so index 4 is the first one past the end.
    EXPECT_THROW(game::UnitDataRarityExtender::GetBackgroundColor(static_cast<Rarity>(4)),
                 engine::ArgumentOutOfRangeException);
}

TEST_F(UnitDataTest, AFactionWithoutAPortraitHasNoLookAndNoFigure) {
    Load();
    UnitData* soldier = Unit("Soldier");
    EXPECT_TRUE(soldier->IsFactionAvailable(Faction::Neutral));
    EXPECT_TRUE(soldier->IsFactionAvailable(Faction::Outlaw));
    EXPECT_FALSE(soldier->IsFactionAvailable(Faction::Royal));
    EXPECT_EQ(soldier->GetPortrait(Faction::Outlaw),
              engine::Resources::Load<engine::Sprite>("Sprites/Soldier_Outlaw"));
    // A null slot inside the list gives a null portrait, while a faction past the five slots
    // throws.
    EXPECT_EQ(soldier->GetPortrait(Faction::Merchant), nullptr);
    EXPECT_THROW(soldier->GetPortrait(static_cast<Faction>(5)), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(Unit("Bowman")->IsFactionAvailable(Faction::Neutral), engine::ArgumentOutOfRangeException)
        << "a unit whose lists are empty";
    // Royal has a slot but no figure in it, which is an invalid operation; -1 has no slot, which
    // is an argument out of range.
    EXPECT_THROW(soldier->SpawnCharacter(Faction::Royal, nullptr), engine::InvalidOperationException);
    EXPECT_THROW(soldier->SpawnCharacter(static_cast<Faction>(-1), nullptr),
                 engine::ArgumentOutOfRangeException);
}

TEST_F(UnitDataTest, FiguresLoadAtRegistrationAndComeFromThePool) {
    Load();
    // Nothing has been spawned yet, so these loads come from opening the scene alone.
    EXPECT_EQ(Loads("Prefabs/Soldier"), 1u);
    EXPECT_EQ(Loads("Prefabs/Soldier_Outlaw"), 1u);
    EXPECT_EQ(Loads("Prefabs/Ghost"), 0u) << "a hidden unit loads its figures on first use";

    UnitData* soldier = Unit("Soldier");
    auto* parent = engine::SceneObject::Create("Board");
    game::UnitCharacter* figure = soldier->SpawnCharacter(Faction::Outlaw, parent->transform());
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->transform()->Parent(), parent->transform());
    EXPECT_FALSE(figure->IsOriginal());
    // rfind with start 0 tests for a prefix, so the copy's name may carry something after the
    // template's name.
    EXPECT_EQ(figure->sceneObject()->Name().rfind("Soldier_Outlaw", 0), 0u) << figure->sceneObject()->Name();
    // Handing the figure back makes it idle, and the next spawn must return the same pointer
    // instead of a new copy.
    figure->Unspawn();
    EXPECT_EQ(soldier->SpawnCharacter(Faction::Outlaw, parent->transform()), figure) << "the idle copy again";
    EXPECT_EQ(Loads("Prefabs/Soldier_Outlaw"), 1u) << "the template stays loaded";

    EXPECT_NE(soldier->GetOriginalModel(), nullptr);
    EXPECT_EQ(soldier->GetOriginalModel()->sceneObject()->Name(), "Soldier");
    // Idle copies are counted for the template asked about, here the Soldier one from the first
    // slot, so the Outlaw figure above does not enter the count.
    soldier->Preload(3);
    EXPECT_EQ(orvane::Pool::Instance()->IdleCount(soldier->GetOriginalModel()), 3u);
    soldier->Preload(3);
    EXPECT_EQ(orvane::Pool::Instance()->IdleCount(soldier->GetOriginalModel()), 3u) << "topped up, not added";

    // Ghost also shows that a figure can be spawned without a parent.
    UnitData* ghost = Unit("Ghost");
    EXPECT_NE(ghost->SpawnCharacter(Faction::Neutral, nullptr), nullptr);
    EXPECT_EQ(Loads("Prefabs/Ghost"), 1u);
}

TEST_F(UnitDataTest, ABadBonusOrFigureIsAContentErrorNamingFileAndField) {
    // The message has to carry the file, the full field path with the list index and the kinds
    // allowed. The helper runs again after << so that a failure prints the text really raised.
    EXPECT_NE(Error(R"("_upgradeBonuses": [{"type": "GoldBonus"}])")
                  .find("Data/Broken.json: asset.fields._upgradeBonuses[0].type: unknown kind \"GoldBonus\", "
                        "expected one of: StatBonus, PassiveBonus"),
              std::string::npos)
        << Error(R"("_upgradeBonuses": [{"type": "GoldBonus"}])");
    EXPECT_NE(Error(R"("_modelReferences": ["Prefabs/Nobody"])")
                  .find("Data/Broken.json: asset.fields._modelReferences[0]"),
              std::string::npos)
        << Error(R"("_modelReferences": ["Prefabs/Nobody"])");
    EXPECT_NE(Error(R"("_category": "Siege")").find("_category: unknown value \"Siege\""), std::string::npos);
    // Bonuses without fields and null entries are legal content, so this unit loads and the
    // message stays empty.
    EXPECT_EQ(Error(R"("_upgradeBonuses": [{"type": "StatBonus"}, null, {"type": "PassiveBonus"}])"), "");
}

} // namespace unit_data_test
