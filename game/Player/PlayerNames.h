/*
 * Holds a fixed table of display names, built at compile time and read directly through the class.
 * The entries consist of ASCII letters and digits, so a name's length in bytes is also its length
 * in characters; the longest, "SwiftStriker2000", has 16.
 */
#pragma once

#include <array>
#include <string_view>

namespace game {

// Made-up player handles, some in the form of the default user name.
class PlayerNames {
public:
    // The class serves as a named scope for the table, so creating an object of it is ruled out.
    PlayerNames() = delete;

    // The size is written out and must follow the list: 44 rows of five and a last row of one make
    // 221, with valid indexes 0 to 220. One name too many does not compile, but one too few does,
    // and leaves an empty name at the end. The views point at string literals, which live as long
    // as the program, so they can be kept without copying. Names such as "Player00047" have five
    // digits with leading zeros, like the default user name, so a real player's name can equal an
    // entry and a match proves nothing about who is meant.
    static constexpr std::array<std::string_view, 221> Values{
        "AceHunter",        "SteelViper99",  "NightWolf",       "Player10452",     "StoneScout360",
        "SilentArcher",     "FrostRanger",   "Player58948",     "EmberGolem88",    "NobleBlade42",
        "CosmicWarden77",   "DarkChampion",  "RoyalKnight",     "EmberSquire42",   "ThunderWolf9",
        "AceWolf",          "RapidFox88",    "NobleHawk",       "IronGolem",       "CosmicBlade",
        "ThunderBaron",     "RapidBlade1",   "RoyalSquire",     "LuckySentinel21", "FrostRider",
        "IronDuke9",        "IronHunter13",  "IronSquire",      "NightBear",       "EmberFalcon",
        "LuckyDragon",      "GrimBear",      "IronArcher",      "SilentHawk",      "BraveWolf",
        "BravePaladin",     "LuckyHunter5",  "GrimHunter",      "MysticLancer99",  "FrostRider21",
        "Player73384",      "GoldenBlade",   "SteelRaven42",    "Player00047",     "DarkArcher",
        "ShadowScout21",    "Player32805",   "GoldenFalcon",    "RogueSquire11",   "SilverScout11",
        "SavageNomad2000",  "GhostScout",    "ThunderDuke21",   "SwiftTiger88",    "BloodNomad",
        "NobleSentinel7",   "NobleBear99",   "NightArcher",     "ShadowRaven",     "Player18434",
        "BraveHawk13",      "SwiftViper",    "GoldenPaladin",   "GrimBear13",      "NightKnight3",
        "ShadowHunter",     "SilentBaron",   "LoneLancer",      "RogueSquire",     "StoneViper",
        "LuckyArcher",      "WildNomad",     "Player47904",     "Player89145",     "ThunderMage",
        "NobleGolem",       "Player15099",   "LoneBaron",       "NightHunter",     "FrostViper",
        "SwiftStriker2000", "CosmicHawk99",  "FrostWolf",       "SilentDragon",    "ThunderRider",
        "Player30862",      "AceNomad",      "IronGolem9",      "LuckyDragon77",   "WildHunter",
        "FrostReaper3",     "FrostRaven",    "LoneStriker",     "CosmicBaron9",    "WildReaper",
        "RogueBear42",      "GrimRaven",     "SwiftGolem",      "SilentFox",       "IronScout",
        "SilentRaven42",    "NightTiger",    "LuckyGolem",      "SteelHunter",     "GhostSquire2000",
        "BloodBear",        "CosmicRanger",  "Player09750",     "StormPaladin",    "StoneRaven88",
        "DarkTitan21",      "DarkWarden",    "LoneDragon",      "Player79919",     "ShadowStriker",
        "GoldenTitan",      "SavageViper",   "RoyalHunter360",  "DarkBaron42",     "SilverFalcon13",
        "AceRaven",         "NightKnight",   "SilentStriker",   "RapidFox",        "LoneSentinel",
        "StormLancer",      "RapidMage360",  "LoneRider88",     "SteelDragon5",    "StormDragon",
        "GhostRaven9",      "SilverTiger",   "FrostSentinel",   "SwiftScout9",     "BloodSentinel3",
        "StoneDuke",        "NobleTiger",    "Player71216",     "SavageScout2000", "SavageWolf13",
        "ThunderTitan5",    "BloodRanger9",  "MysticTiger",     "IronKnight99",    "WildFox",
        "ThunderSquire",    "CosmicLancer",  "RoyalWarden5",    "LuckyTitan1",     "ThunderLancer",
        "Player59160",      "BloodViper123", "SilentMage9",     "StoneChampion11", "NobleArcher",
        "StormScout9",      "WildTitan5",    "CosmicStriker1",  "GrimKnight",      "SavageMage",
        "GrimDragon",       "GhostDragon",   "StoneBaron9",     "RoyalBaron7",     "CrimsonFox42",
        "SilentHunter21",   "EmberScout",    "CosmicArcher123", "WildKnight21",    "Player36121",
        "AceMage",          "GrimBaron",     "BraveHawk",       "SilverViper",     "ShadowHawk",
        "SilverBaron42",    "NobleNomad",    "MysticNomad360",  "IronTitan360",    "BraveMage77",
        "WildDragon",       "LoneMage",      "Player85926",     "Player44975",     "Player21124",
        "NoblePaladin88",   "AceFox",        "RapidPaladin",    "Player12268",     "MysticRaven",
        "SilverRider",      "GhostStriker",  "StoneChampion",   "DarkFox",         "SwiftArcher",
        "AceKnight1",       "IronTitan",     "NobleDuke",       "BraveSquire",     "Player61730",
        "SteelKnight",      "NobleScout5",   "CrimsonGolem1",   "LoneViper77",     "RoyalRaven11",
        "IronRanger",       "Player01595",   "SavageBear",      "SteelWarden77",   "GhostBear",
        "Player70970",      "CosmicGolem",   "Player12400",     "CrimsonSentinel", "GhostBaron",
        "FrostWarden7",     "Player95290",   "LuckyScout360",   "SilentDragon42",  "BraveBear",
        "BraveSquire1",
    };
};

} // namespace game
