/*
 * Builds the content folder that the game data tests load from: small JSON assets first, then four
 * scenes that differ only in the unit list of their GameResources component. SetUp puts a
 * different list into one shared scene text for each of them and calls UseOwnContent once the
 * files exist. A test picks its case by passing the scene's name to Load.
 */
#include "GameDataTestSupport.h"

#include "engine/core/SceneManager.h"

namespace game_testing {

void DataTest::SetUp() {
    EngineTest::SetUp();
    WriteContent("Data/Archer.json", R"({"asset": {"type": "UnitData"}})");
    WriteContent("Data/Hero.json", R"({"asset": {"type": "UnitData", "fields": {"_overrideId": "Hero01"}}})");
    WriteContent("Data/Knight.json", R"({"asset": {"type": "UnitData"}})");
    // The override id equals the id Archer gets from its asset name, so the two collide when one
    // scene lists both.
    WriteContent("Data/ArcherTwin.json",
                 R"({"asset": {"type": "UnitData", "fields": {"_overrideId": "UNIT.Archer"}}})");
    WriteContent("Data/GoldCoin.json", R"({"asset": {"type": "CurrencyItemData"}})");
    WriteContent("Data/Gem.json", R"({"asset": {"type": "CurrencyItemData"}})");
    WriteContent("Data/Coin.json",
                 R"({"asset": {"type": "CurrencyItemData", "fields": {"_overrideId": "Coin"}}})");
    WriteContent("Data/Pebble.json", R"({"asset": {"type": "CurrencyItemData"}})");
    WriteContent("Data/Sage.json", R"({"asset": {"type": "AvatarPortraitData"}})");
    WriteContent("Data/Heal.json", R"({"asset": {"type": "PerkData"}})");
    WriteContent("Data/Chapter1.json", R"({"asset": {"type": "ArenaLevelData"}})");
    const char* registry =
        R"({"scene": {"objects": [{"name": "GameResources", "components": [{"type": "GameResources",
        "fields": {"_arenaLevelDatas": ["@Data/Chapter1"],
                   "_itemDatas": ["@Data/GoldCoin", "@Data/Gem", "@Data/Coin", "@Data/Pebble"],
                   "_unitDatas": %UNITS%,
                   "_perkDatas": ["@Data/Heal"],
                   "_avatarPortraitDatas": ["@Data/Sage"]}}]}]}})";
    // Works on a fresh copy of the text, so the placeholder is there again for each scene; 7 is
    // the length of %UNITS%.
    auto scene = [&](const char* units) {
        std::string text = registry;
        text.replace(text.find("%UNITS%"), 7, units);
        return text;
    };
    WriteContent("Scenes/Registry.json", scene(R"(["@Data/Archer", "@Data/Hero", "@Data/Knight"])"));
    WriteContent("Scenes/Duplicate.json", scene(R"(["@Data/Archer", "@Data/ArcherTwin", "@Data/Knight"])"));
    // The null sits at index 1 between two valid units, so a test can tell what was registered
    // before it from what would have come after.
    WriteContent("Scenes/Hole.json", scene(R"(["@Data/Archer", null, "@Data/Knight"])"));
    // No file is written for Nobody, so this reference has nothing to resolve to.
    WriteContent("Scenes/Missing.json", scene(R"(["@Data/Archer", "@Data/Nobody"])"));
    UseOwnContent();
}

void DataTest::Load(const char* scene) {
    engine::SceneManager::LoadScene(scene);
}

} // namespace game_testing
