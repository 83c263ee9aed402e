/*
 * Checks how the data registry fills itself while a scene loads and how it answers lookups
 * afterwards. Most tests load a prepared scene, or one they write themselves, and then ask
 * GameResources::Instance() by id. Registration takes levels, items and units in that order, with
 * perks and portraits after them, and stops at the first bad entry, so the ids present afterwards
 * show how far it came. Failures are read from the log, except for an unresolvable reference,
 * which is thrown out of the load.
 */
#include "game/GameData/GameResources.h"

#include "GameDataTestSupport.h"
#include "engine/core/Asset.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"
#include "game/Characters/UnitData.h"
#include "game/GameLevel/ArenaLevelData.h"
#include "game/Items/ItemData.h"
#include "game/Player/AvatarPortraitData.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game_resources_test {

using game::GameResources;

// A unit that notes, as it is registered, what the registry already holds.
class NotingUnit : public game::UnitData {
    ENGINE_OBJECT(NotingUnit, game::UnitData)
public:
    // Hits are stored in the order of this probe list, not in the order of registration, so only
    // the presence of an id carries meaning.
    void OnRegister() override {
        for (const char* id :
             {"LEVEL.Chapter1", "ITEM.Gem", "UNIT.Archer", "UNIT.Noting", "PERK.Heal", "AVATARPORTRAIT.Sage"})
            if (GameResources::Instance()->ContainsData(id)) seen.push_back(id);
    }
    // Static because the scene load creates the unit and the test holds no pointer to it. It
    // outlives a test, so it has to be cleared before a load that is to be checked.
    static inline std::vector<std::string> seen;
};
// Makes the class known by name, so that an asset of type "NotingUnit" can be created from JSON.
ENGINE_REGISTER_TYPE(NotingUnit)

class GameResourcesTest : public game_testing::DataTest {
protected:
    // Adds one for each tagged line that contains the text, so two failed lookups of the same id
    // count as two.
    std::size_t NotFoundNotices() const {
        std::size_t count = 0;
        for (const auto& line : TaggedLines("GameResources"))
            count += line.find("not found.") != std::string::npos;
        return count;
    }
};

// Hero's override id replaces the whole id, prefix included, while Coin, whose override id is
// "Coin", is still found under "ITEM.Coin".
TEST_F(GameResourcesTest, RegistersEveryAssetUnderItsKindsId) {
    Load("Registry");
    GameResources* registry = GameResources::Instance();
    const std::pair<const char*, const char*> ids[] = {
        {"UNIT.Archer", "Data/Archer"},       {"Hero01", "Data/Hero"},
        {"ITEM.Coin", "Data/Coin"},           {"ITEM.Pebble", "Data/Pebble"},
        {"AVATARPORTRAIT.Sage", "Data/Sage"}, {"PERK.Heal", "Data/Heal"},
        {"LEVEL.Chapter1", "Data/Chapter1"},
    };
    for (const auto& [id, path] : ids) {
        EXPECT_TRUE(registry->ContainsData(id)) << id;
        // The registry answers with the data interface, so the pointer is cast across to the
        // engine object before the comparison; both ways must lead to the same instance, not to an
        // equal copy.
        EXPECT_EQ(dynamic_cast<engine::Object*>(registry->GetData<game::IData>(id)),
                  engine::Resources::Load<engine::Asset>(path))
            << id;
    }
    EXPECT_EQ(registry->GoldCoinItemData(), registry->GetData<game::ItemData>("ITEM.GoldCoin"));
    EXPECT_EQ(registry->GemItemData(), registry->GetData<game::ItemData>("ITEM.Gem"));
    EXPECT_TRUE(registry->Perks().empty()) << "a perk without a behaviour has no instance";
    EXPECT_EQ(game::UnitData::GetIdFromName("Archer"), "UNIT.Archer");
    // The id is built from the name alone: the content folder has no Chapter2.
    EXPECT_EQ(game::ArenaLevelData::GetIdFromName("Chapter2"), "LEVEL.Chapter2");
}

// The hook probes the registry in the middle of the load. Archer stands before Noting in the unit
// list and is therefore seen, while Noting itself, the perk and the portrait are not there yet.
TEST_F(GameResourcesTest, RegistersKindByKindEachAfterItsHook) {
    WriteContent("Data/Noting.json", R"({"asset": {"type": "NotingUnit"}})");
    WriteContent("Scenes/Noting.json", R"({"scene": {"objects": [{"name": "GameResources", "components": [
        {"type": "GameResources", "fields": {"_arenaLevelDatas": ["@Data/Chapter1"],
         "_itemDatas": ["@Data/Gem"], "_unitDatas": ["@Data/Archer", "@Data/Noting"],
         "_perkDatas": ["@Data/Heal"], "_avatarPortraitDatas": ["@Data/Sage"]}}]}]}})");
    UseOwnContent();
    NotingUnit::seen.clear();
    Load("Noting");
    EXPECT_EQ(NotingUnit::seen, (std::vector<std::string>{"LEVEL.Chapter1", "ITEM.Gem", "UNIT.Archer"}))
        << "levels, items and earlier units before it; itself only after its hook";
    EXPECT_TRUE(GameResources::Instance()->ContainsData("UNIT.Noting"));
    EXPECT_TRUE(GameResources::Instance()->ContainsData("AVATARPORTRAIT.Sage"));
}

// The first Id() call settles the value, so an override id has to be set before anything reads the
// id.
TEST_F(GameResourcesTest, AnIdIsFixedAtItsFirstRead) {
    auto* unit = engine::Asset::Create<game::UnitData>("Archer");
    EXPECT_EQ(unit->Id(), "UNIT.Archer");
    unit->SetOverrideId("Renamed");
    EXPECT_EQ(unit->Id(), "UNIT.Archer");
}

// An empty id is answered with null and no notice, an unknown one with null and a notice on each
// call.
TEST_F(GameResourcesTest, LookupsAnswerNoneAndOnlyAnUnknownIdIsNoticed) {
    Load("Registry");
    GameResources* registry = GameResources::Instance();
    EXPECT_EQ(registry->GetData<game::UnitData>(""), nullptr);
    EXPECT_EQ(NotFoundNotices(), 0u);
    EXPECT_EQ(registry->GetData<game::UnitData>("UNIT.Ghost"), nullptr);
    EXPECT_EQ(registry->GetData<game::UnitData>("UNIT.Ghost"), nullptr);
    EXPECT_EQ(NotFoundNotices(), 2u) << "once per call";
    EXPECT_TRUE(Logged(engine::LogType::Log,
                       "GameResources \u25BA <color=orange>Data 'UNIT.Ghost' not found.</color>"));
    EXPECT_EQ(registry->GetData<game::AvatarPortraitData>("UNIT.Archer"), nullptr) << "another kind: silent";
    game::AvatarPortraitData* portrait = nullptr;
    // The result tells whether the id is registered, not whether the kind fits: it is true here
    // although the portrait stays null.
    EXPECT_TRUE(registry->TryGetData("UNIT.Archer", portrait));
    EXPECT_EQ(portrait, nullptr);
    EXPECT_EQ(NotFoundNotices(), 2u);
}

// The duplicate and the hole are logged as exceptions and Load returns normally. Entries before
// the bad one stay registered, later units and the portraits are left out.
TEST_F(GameResourcesTest, ADuplicateIdOrAnEmptyEntryEndsTheRegistrationNamingIt) {
    Load("Duplicate");
    GameResources* registry = GameResources::Instance();
    EXPECT_TRUE(Logged(engine::LogType::Exception, "Key: UNIT.Archer")) << AllLogs();
    EXPECT_TRUE(registry->ContainsData("UNIT.Archer"));
    EXPECT_FALSE(registry->ContainsData("UNIT.Knight")) << "the rest of the lists is not registered";
    EXPECT_FALSE(registry->ContainsData("AVATARPORTRAIT.Sage"));

    Restart();
    try {
        // The reference fails while the scene is being loaded, so the exception reaches the
        // caller, and its text has to name the missing path.
        Load("Missing");
        ADD_FAILURE() << "a missing asset was accepted";
    } catch (const engine::ContentException& e) {
        EXPECT_NE(std::string(e.what()).find("Data/Nobody"), std::string::npos) << e.what();
    }

    Restart();
    Load("Hole");
    EXPECT_TRUE(Logged(engine::LogType::Exception, "GameResources: _unitDatas[1] is empty")) << AllLogs();
    EXPECT_TRUE(GameResources::Instance()->ContainsData("UNIT.Archer"));
    EXPECT_FALSE(GameResources::Instance()->ContainsData("UNIT.Knight"));
}

} // namespace game_resources_test
