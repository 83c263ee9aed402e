/*
 * Holds the shipped data to the rules that the game relies on. The tests start the main scene,
 * then walk the registry's lists of units, items and portraits, spawn figures from them, and
 * compare ids, counts and ranges. The last test saves a new profile, restarts and loads it again.
 * A change to the data that breaks a rule shows up here with the name of the entry in the message.
 */
#include "GameTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "game/Audio/GameAudio.h"
#include "game/Battle/PassiveEffect.h"
#include "game/Battle/UnitCharacter.h"
#include "game/Camera/GameCamera.h"
#include "game/Characters/UnitData.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/GameProfile/GameProfile.h"
#include "game/Items/ItemData.h"
#include "game/Items/PoolableObject.h"
#include "game/Player/AvatarPortraitData.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/MetaCard.h"
#include "game/Player/PassiveBonus.h"
#include "game/Player/PlayerNames.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace bundled_content_test {

using game::UnitData;
using Faction = UnitData::FactionType;

class BundledContentTest : public game_testing::GameTest {
protected:
    game::GameResources* Registry() const { return game::GameResources::Instance(); }
    // Ids come in deck order, so comparing the result with a list checks the order of the units as
    // well as which they are.
    std::vector<std::string> Equipped() const {
        std::vector<std::string> ids;
        auto& units = TheGame()->Player()->UnitDeck().EquippedUnits();
        for (int i = 0; i < units.Count(); ++i)
            ids.push_back(units.At(i)->Id());
        return ids;
    }
};

TEST_F(BundledContentTest, TheRosterCoversEveryCategoryRarityAndFaction) {
    StartMain();
    std::set<std::string> ids;
    std::set<std::pair<int, int>> categoryRarity;
    std::map<int, int> unitsPerFaction;
    std::map<int, int> startUnitsPerCategory;
    bool someLackAFaction = false;
    int hidden = 0;
    for (const auto& unit : Registry()->UnitDatas()) {
        ASSERT_TRUE(unit);
        // The insert reports false for an id already seen, which makes two units sharing an id
        // fail here.
        EXPECT_TRUE(ids.insert(unit->Id()).second) << unit->Id();
        EXPECT_TRUE(Registry()->ContainsData(unit->Id())) << "the whole list registered";
        // A hidden unit is held to the unique id and the registration only. It fills no cell of
        // the category and rarity table and may lack looks or bonuses.
        if (unit->AlwaysHidden()) {
            ++hidden;
            continue;
        }
        categoryRarity.insert({int(unit->Category()), int(unit->Rarity())});
        // Chapter 0 marks a unit as available from the start. The map compared at the end wants
        // exactly one such unit in each of the categories 0 to 3.
        if (unit->UnlockedAtChapter() == 0) ++startUnitsPerCategory[int(unit->Category())];
        // Wide bands that catch slips rather than fix the balance: health from 40 to 160, attack
        // power from 4 to 36.
        EXPECT_NEAR(unit->BaseHealth(), 100, 60) << unit->Name();
        EXPECT_NEAR(unit->BaseAttackPower(), 20, 16) << unit->Name();
        EXPECT_FALSE(unit->UpgradeBonuses().empty()) << unit->Name();
        // An underscore would mean that a raw key reached the player as the name.
        EXPECT_EQ(unit->DisplayedName().find('_'), std::string::npos) << unit->Name();
        // Both lists are indexed by faction, so they need one slot for each, used or not. These
        // are asserts because the loop below would otherwise read past the end.
        ASSERT_EQ(unit->Portraits().size(), std::size_t(UnitData::FactionCount)) << unit->Name();
        ASSERT_EQ(unit->ModelReferences().size(), std::size_t(UnitData::FactionCount)) << unit->Name();
        EXPECT_TRUE(unit->IsFactionAvailable(Faction::Neutral)) << unit->Name();
        for (int f = 0; f < UnitData::FactionCount; ++f) {
            const bool look = unit->IsFactionAvailable(Faction(f));
            // Fails both ways: for a look without a model to load, and for a model that no look
            // makes reachable.
            EXPECT_EQ(look, unit->ModelReferences()[std::size_t(f)].RuntimeKeyIsValid())
                << unit->Name() << ": a look and a figure go together";
            if (look)
                ++unitsPerFaction[f];
            else
                someLackAFaction = true;
        }
    }
    // Four categories times four rarities. The set ignores repeats, so several units may share a
    // cell, but none may be empty.
    EXPECT_EQ(categoryRarity.size(), 16u) << "every category at every rarity";
    // Starts at 1, so faction 0 has no minimum here. A faction without any unit reads as 0 from
    // the map and fails.
    for (int f = 1; f < UnitData::FactionCount; ++f)
        EXPECT_GE(unitsPerFaction[f], 4) << "faction " << f;
    // At least one visible unit must lack a faction, so that the data also exercises the
    // unavailable case.
    EXPECT_TRUE(someLackAFaction);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(startUnitsPerCategory, (std::map<int, int>{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(BundledContentTest, EveryFigureLoadsAndLeadsBackToItsUnit) {
    StartMain();
    for (const auto& unit : Registry()->UnitDatas()) {
        for (int f = 0; f < UnitData::FactionCount; ++f) {
            if (!unit->IsFactionAvailable(Faction(f))) continue;
            game::UnitCharacter* figure = unit->SpawnCharacter(Faction(f), nullptr);
            ASSERT_NE(figure, nullptr) << unit->Name() << " " << f;
            // The name is taken from the template the figure was spawned from. The part before the
            // first underscore has to be the unit's name: Knight_A would give Knight, and a name
            // without an underscore is taken whole.
            const std::string name = figure->Original()->sceneObject()->Name();
            EXPECT_EQ(name.substr(0, name.find('_')), unit->Name()) << name;
            // Closes the circle: the name gives an id, and the id must find this very unit in the
            // registry, not an equal copy.
            EXPECT_EQ(Registry()->GetData<UnitData>(UnitData::GetIdFromName(name.substr(0, name.find('_')))),
                      unit.Get());
            // Given back before the next one is spawned, so the figures of the whole roster don't
            // pile up in the scene.
            figure->Unspawn();
        }
        game::PassiveBonus::ResetDescription(unit->PassiveEffects());
        for (const auto& bonus : unit->UpgradeBonuses()) {
            ASSERT_TRUE(bonus) << unit->Name();
            // The text holds a placeholder for the amount; one left over means that a bonus failed
            // to fill in its own description.
            const std::string text = bonus->GetNextDescription();
            EXPECT_EQ(text.find("#BONUS"), std::string::npos) << unit->Name() << ": " << text;
        }
        for (const auto& passive : unit->PassiveEffects())
            ASSERT_TRUE(passive) << unit->Name();
        game::MetaCard card(unit.Get(), 50);
        EXPECT_GT(card.Health(), unit->BaseHealth());
    }
}

TEST_F(BundledContentTest, TheSharedResourcesItemsPortraitsAndNamesAreInPlace) {
    StartMain();
    EXPECT_EQ(Registry()->RarityColors().size(), 4u);
    EXPECT_EQ(Registry()->UnitCategoryIcons().size(), 4u);
    EXPECT_EQ(Registry()->UnitFactionIcons().size(), 5u);
    // The right length is not enough, since a list can hold the right number of slots with one
    // left unset.
    for (const auto& icon : Registry()->UnitCategoryIcons())
        EXPECT_TRUE(icon);
    for (const auto& icon : Registry()->UnitFactionIcons())
        EXPECT_TRUE(icon);
    EXPECT_NE(Registry()->UIGrayscaleMaterial(), nullptr);
    EXPECT_NE(Registry()->SpriteMultiplyDoubleMaterial(), nullptr);
    EXPECT_NE(Registry()->PoolableImage(), nullptr);

    ASSERT_NE(Registry()->GoldCoinItemData(), nullptr);
    ASSERT_NE(Registry()->GemItemData(), nullptr);
    EXPECT_EQ(Registry()->GemItemData()->Id(), "ITEM.Gem");
    EXPECT_EQ(Registry()->GoldCoinItemData()->DisplayedName(), "Gold Coin");
    EXPECT_FALSE(Registry()->GemItemData()->Description().empty());
    // The same generic prop takes its looks from the item passed to Spawn, so a missing model here
    // points at the coin's data and not at the prop.
    auto* prop = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Props/PooledProp")
                     ->Root()
                     ->GetComponent<game::PoolableObject>();
    game::PoolableObject* coin =
        prop->Spawn(*Registry()->GoldCoinItemData(), {}, engine::Quaternion::Identity(), nullptr);
    ASSERT_NE(coin->Model(), nullptr);
    EXPECT_EQ(coin->Renderers().size(), 1u);

    EXPECT_GE(Registry()->AvatarPortraitDatas().size(), 3u);
    for (const auto& portrait : Registry()->AvatarPortraitDatas()) {
        EXPECT_NE(portrait->Sprite(), nullptr) << portrait->Id();
        EXPECT_TRUE(Registry()->ContainsData(portrait->Id())) << "registered, as the last list";
    }
    for (const auto& item : Registry()->ItemDatas())
        EXPECT_TRUE(Registry()->ContainsData(item->Id())) << item->Id();

    // A set folds repeats, so 221 is the number of different names. A name entered twice would not
    // change it.
    std::set<std::string_view> names(game::PlayerNames::Values.begin(), game::PlayerNames::Values.end());
    EXPECT_EQ(names.size(), 221u);
    for (const char* example : {"AceHunter", "SteelViper99", "NightWolf", "Player10452"})
        EXPECT_TRUE(names.contains(example)) << example;

    EXPECT_TRUE(game::GameCamera::HasInstance());
    EXPECT_TRUE(game::GameAudio::HasInstance());
    EXPECT_FALSE(game::GameAudio::Instance()->PlayCardSFX().empty());
}

TEST_F(BundledContentTest, AFreshProfilesFourUnitsSurviveASaveAndAReload) {
    // Read before the game starts, so these are the shipped defaults and not values that play has
    // altered.
    const game::GameProfile* defaults = engine::Resources::Load<game::GameProfile>("Data/GameProfile");
    EXPECT_EQ(defaults->Player.GameLevelNumberReached, 0);
    EXPECT_EQ(defaults->Player.GemCurrency, 0);

    StartMain();
    const std::vector<std::string> fresh{"UNIT.Swordsman", "UNIT.Archer", "UNIT.Knight", "UNIT.Mage"};
    EXPECT_EQ(Equipped(), fresh);
    game::GamePlayer* player = TheGame()->Player();
    // The whole name has to match: Player and exactly five digits, as in Player10452.
    EXPECT_TRUE(std::regex_match(player->Username(), std::regex("Player[0-9]{5}"))) << player->Username();
    EXPECT_EQ(player->AvatarPortrait(), Registry()->AvatarPortraitDatas().front().Get());
    EXPECT_EQ(player->UnitDeck().Cards().Count(), 4);
    // A copy, because the player it came from belongs to the run that Restart ends. For the same
    // reason the checks below ask for the player again.
    const std::string name = player->Username();
    TheGame()->SaveProfile(true);
    ASSERT_EQ(game_testing::SaveNames().size(), 1u);
    const std::string saved = game_testing::SaveNames().front();

    Restart();
    StartMain();
    // The units alone can't prove that the save was read, as a new profile starts with the same
    // four. The log line and the kept user name do.
    EXPECT_NE(AllLogs().find("Try loading '" + saved + "'..."), std::string::npos) << AllLogs();
    EXPECT_EQ(Equipped(), fresh);
    EXPECT_EQ(TheGame()->Player()->Username(), name);
    EXPECT_EQ(TheGame()->Player()->UnitDeck().GetLevel(Registry()->UnitDatas().front().Get()), 1);
}

} // namespace bundled_content_test
