/*
 * Writes the content folder that unit tests share: passives, sprites, figure prefabs, units,
 * portraits and a scene whose registry lists the units. SetUp() writes the files and switches the
 * engine to them, but opens no scene. Load() opens it, and Unit() then looks units up in the
 * registry that came with it, so Load() has to run before Unit().
 */
#include "UnitTestSupport.h"

#include "engine/core/SceneManager.h"
#include "game/Characters/UnitData.h"
#include "game/GameData/GameResources.h"

namespace game_testing {

namespace {

// Opens three objects, the root, the asset and its fields, and closes them again, so callers pass
// bare members without outer braces.
std::string UnitAsset(const char* fields) {
    return std::string(R"({"asset": {"type": "UnitData", "fields": {)") + fields + "}}}";
}

} // namespace

void UnitsTest::SetUp() {
    EngineTest::SetUp();
    WriteContent("Data/Bleed.json", R"({"asset": {"type": "StatusEffect", "fields": {"_maxStack": 2}}})");
    // Only the first level names a status effect. The later ones carry upgrade texts with the
    // #BONUS mark, once inside a colour tag and twice as plain text.
    WriteContent("Data/Guard.json",
                 R"({"asset": {"type": "PassiveEffect", "fields": {"_displayedName": "Guard",
        "_levels": [{"_description": "Guards.", "_statusEffect": "@Data/Bleed"},
                    {"_upgradeDescription": "Guard <color=#BONUS>+1</color>"},
                    {"_upgradeDescription": "#BONUS and #BONUS"}]}}})");
    WriteContent("Data/Rage.json", R"({"asset": {"type": "PassiveEffect", "fields": {"_displayedName": "Rage",
        "_levels": [{}, {"_upgradeDescription": "Rage up"}, {}]}}})");
    WriteContent("Sprites/Soldier.json", R"({"asset": {"type": "Sprite"}})");
    WriteContent("Sprites/Soldier_Outlaw.json", R"({"asset": {"type": "Sprite"}})");
    // The base prefab holds the UnitCharacter component; the figures below are instances of it
    // that differ by name, which lets a test tell which one was spawned.
    WriteContent("Prefabs/Figure.json",
                 R"({"template": {"name": "Figure", "components": [{"type": "UnitCharacter"}]}})");
    WriteContent("Prefabs/Soldier.json",
                 R"({"template": {"instance": "@Prefabs/Figure", "name": "Soldier"}})");
    WriteContent("Prefabs/Soldier_Outlaw.json",
                 R"({"template": {"instance": "@Prefabs/Figure", "name": "Soldier_Outlaw"}})");
    WriteContent("Prefabs/Ghost.json", R"({"template": {"instance": "@Prefabs/Figure", "name": "Ghost"}})");
    // Portraits and model references are indexed by faction, with Neutral in slot 0 and Outlaw in
    // slot 1; the null slots mark factions without a look. The order of the bonuses decides their
    // levels, here 3, 6 and 9.
    WriteContent("Data/Soldier.json", UnitAsset(R"("_category": "Infantry", "_passiveEffects": ["@Data/Guard"],
        "_portraits": ["@Sprites/Soldier", "@Sprites/Soldier_Outlaw", null, null, null],
        "_modelReferences": ["Prefabs/Soldier", "Prefabs/Soldier_Outlaw", null, null, null],
        "_upgradeBonuses": [{"type": "StatBonus", "fields": {"Stat": "HealthPAdd"}},
                            {"type": "StatBonus", "fields": {"Stat": "AttackPowerPAdd"}},
                            {"type": "PassiveBonus", "fields": {"PassiveEffect": "@Data/Guard"}}])"));
    WriteContent("Data/Veteran.json", UnitAsset(R"("_category": "Infantry", "_rarity": "Rare")"));
    // Leaves its portrait and model lists out; tests rely on that to reach the case where even
    // Neutral is out of range.
    WriteContent("Data/Bowman.json", UnitAsset(R"("_category": "Ranged")"));
    WriteContent("Data/Rider.json", UnitAsset(R"("_category": "Cavalry", "_unlockAtChapter": 2)"));
    // Has a figure but no portrait, and is hidden, so its prefab is not loaded when the scene
    // registers the roster.
    WriteContent("Data/Ghost.json", UnitAsset(R"("_category": "Magic", "_alwaysHidden": true,
        "_portraits": [null, null, null, null, null], "_modelReferences": ["Prefabs/Ghost", null, null, null, null])"));
    WriteContent("Data/Wizard.json",
                 UnitAsset(R"("_category": "Magic", "_rarity": "Epic", "_unlockAtChapter": 1)"));
    WriteContent("Data/Plain.json", UnitAsset(R"("_category": "Cavalry", "_unlockAtChapter": 3)"));
    // Matches Plain except for the two bonuses, so a difference between the two units comes from
    // the bonuses alone. The amounts are written out here, unlike Soldier's.
    WriteContent("Data/Boosted.json", UnitAsset(R"("_category": "Cavalry", "_unlockAtChapter": 3,
        "_upgradeBonuses": [{"type": "StatBonus", "fields": {"Stat": "HealthPAdd", "FloatValue": 0.15}},
                            {"type": "StatBonus", "fields": {"Stat": "AttackPowerPAdd", "FloatValue": 0.15}}])"));
    WriteContent("Data/Sage.json", R"({"asset": {"type": "AvatarPortraitData"}})");
    WriteContent("Data/Scout.json", R"({"asset": {"type": "AvatarPortraitData"}})");
    WriteContent("Scenes/Units.json", R"({"scene": {"objects": [{"name": "GameResources", "components": [
        {"type": "GameResources", "fields": {
            "_unitDatas": ["@Data/Soldier", "@Data/Veteran", "@Data/Bowman", "@Data/Rider", "@Data/Ghost",
                           "@Data/Wizard", "@Data/Plain", "@Data/Boosted"],
            "_avatarPortraitDatas": ["@Data/Sage", "@Data/Scout"],
            "_rarityColors": [[0.5, 0.1, 0.1, 1], [0, 0, 1, 1], [1, 0, 1, 1], [1, 0.8, 0, 1]]}}]}]}})");
    // Tests may still add files of their own after this with WriteContent, as the bonus and error
    // tests do.
    UseOwnContent();
}

void UnitsTest::Load() {
    engine::SceneManager::LoadScene("Units");
}

// The registry is asked by id, not by asset name, so the name is converted first: Soldier becomes
// UNIT.Soldier.
game::UnitData* UnitsTest::Unit(const std::string& name) const {
    return game::GameResources::Instance()->GetData<game::UnitData>(game::UnitData::GetIdFromName(name));
}

} // namespace game_testing
