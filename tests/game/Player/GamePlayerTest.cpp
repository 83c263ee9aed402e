/*
 * Checks the player's profile and currency at two depths. The first fixture loads the units and
 * puts a GamePlayer on a bare scene object, so its tests pass a profile to LoadProfile and then
 * read or write through the player. The second starts a whole game and uses that game's own
 * player, which lets gem writes be followed through the CurrencyChanged event to the analytics log
 * and to an on-screen counter.
 */
#include "game/Player/GamePlayer.h"

#include "../Characters/UnitTestSupport.h"
#include "../GameTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/Player/PlayerCurrency.h"
#include "game/UI/UIResourcePoints.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>

namespace game_player_test {

using game::GamePlayer;

class GamePlayerTest : public game_testing::UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        Load();
        player = engine::SceneObject::Create("Player")->AddComponent<GamePlayer>();
    }
    GamePlayer* player = nullptr;
    GamePlayer::GameProfile section;
};

TEST_F(GamePlayerTest, ANewPlayerGetsANameThePortraitAndADeck) {
    // The scripted 4217 has four digits, so the expected "Player04217" shows the number being
    // padded with zeros to five.
    engine::Random::Script({4217});
    player->LoadProfile(&section);
    EXPECT_EQ(player->Username(), "Player04217");
    ASSERT_NE(player->AvatarPortrait(), nullptr);
    EXPECT_EQ(player->AvatarPortrait()->Id(), "AVATARPORTRAIT.Sage");
    EXPECT_EQ(player->UnitDeck().EquippedUnits().Count(), 2) << "the reached infantry and ranged units";

    // A profile without a name gets a new one at each load, so twenty fresh profiles check the
    // pattern where the scripted case checks one exact value.
    for (int i = 0; i < 20; ++i) {
        GamePlayer::GameProfile another;
        player->LoadProfile(&another);
        EXPECT_TRUE(std::regex_match(player->Username(), std::regex("Player[0-9]{5}"))) << player->Username();
    }
}

TEST_F(GamePlayerTest, AnUnknownPortraitBecomesTheFirstAndAKnownOneStays) {
    const std::pair<const char*, const char*> portraits[] = {
        {"", "AVATARPORTRAIT.Sage"},
        {"AVATARPORTRAIT.Gone", "AVATARPORTRAIT.Sage"},
        {"UNIT.Soldier", "AVATARPORTRAIT.Sage"},
        {"AVATARPORTRAIT.Scout", "AVATARPORTRAIT.Scout"},
    };
    // An empty id, an unknown id and the id of another kind of data all fall back to the first
    // portrait. The id is read from the profile, not from the player, because LoadProfile writes
    // the replacement back into it.
    for (const auto& [saved, loaded] : portraits) {
        GamePlayer::GameProfile profile;
        profile.AvatarPortrait = game::DataIdReference<game::AvatarPortraitData>(std::string(saved));
        profile.Username = "Kept";
        player->LoadProfile(&profile);
        EXPECT_EQ(profile.AvatarPortrait.Id(), loaded) << saved;
        EXPECT_EQ(player->Username(), "Kept");
    }
}

TEST_F(GamePlayerTest, TheLevelReachedIsClampedAndTheWinRateNeverDividesByZero) {
    section.GameLevelNumberReached = 120;
    player->LoadProfile(&section);
    EXPECT_EQ(player->GameLevelNumberReached(), 120) << "a saved value stays until written";
    // Loading leaves 120 alone, while the setter clamps to 0 through 96: 120 becomes 96 and -5
    // becomes 0.
    const std::pair<int, int> writes[] = {{120, 96}, {-5, 0}, {37, 37}};
    for (const auto& [value, stored] : writes) {
        player->SetGameLevelNumberReached(value);
        EXPECT_EQ(player->GameLevelNumberReached(), stored);
    }
    struct Case {
        int wins, losses;
        float rate;
    };
    // The rate is wins over games played, so 3 wins and 1 loss give 3 / 4 = 0.75. With no games at
    // all it is 1, not a division of 0 by 0.
    for (const Case& c : {Case{3, 0, 1.f}, Case{3, 1, 0.75f}, Case{0, 0, 1.f}, Case{0, 2, 0.f}}) {
        player->SetGameWinCount(c.wins);
        player->SetGameLostCount(c.losses);
        EXPECT_FLOAT_EQ(player->WinRate(), c.rate) << c.wins << "/" << c.losses;
    }
    int changes = 0;
    player->CurrencyChanged().Subscribe([&] { ++changes; });
    player->SetGemCurrency(-20);
    EXPECT_EQ(player->GemCurrency(), -20) << "unclamped";
    EXPECT_EQ(changes, 1) << "no analytics service here, the event all the same";
}

class GamePlayerInGameTest : public game_testing::GameTest {
protected:
    GamePlayer* Player() const { return TheGame()->Player(); }
    std::vector<std::string> GemReports() const {
        std::vector<std::string> reports;
        // Searching backwards from position 0 can match only at the start of the line, so this
        // keeps the gem lines and drops other analytics output.
        for (const auto& line : TaggedLines("Analytics"))
            if (line.rfind("ResourceChanged(Gem", 0) == 0) reports.push_back(line);
        return reports;
    }
};

TEST_F(GamePlayerInGameTest, EveryGemWriteIsAnnouncedThenReportedByItsChange) {
    StartMain();
    Player()->SetGemCurrency(300);
    StepSeconds(4);
    int changes = 0;
    int gemsSeen = 0;
    // Subscribing after the first write leaves the 300 out of the count, though it still appears
    // in the reports. Reading the gems inside the handler shows that the new value is stored
    // before the event is raised.
    Player()->CurrencyChanged().Subscribe([&] {
        ++changes;
        gemsSeen = Player()->GemCurrency();
    });
    Player()->SetGemCurrency(250);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(gemsSeen, 250);
    StepSeconds(4);
    Player()->SetGemCurrency(250);
    EXPECT_EQ(changes, 2) << "the same value is announced again";
    StepSeconds(4);
    // The signed number is the new count minus the old one: 250 - 300 = -50. An equal write is
    // still reported, as +0.
    EXPECT_EQ(GemReports(), (std::vector<std::string>{"ResourceChanged(Gem, +300, 300, None, Unknown)",
                                                      "ResourceChanged(Gem, -50, 250, None, Unknown)",
                                                      "ResourceChanged(Gem, +0, 250, None, Unknown)"}));
}

TEST_F(GamePlayerInGameTest, AGemCounterShowsTheCountAtOnceThenCountsToEachChange) {
    StartMain();
    Player()->SetGemCurrency(40);
    auto* counter = engine::SceneObject::Create("Gems");
    auto* label = counter->AddComponent<engine::Label>();
    auto* points = counter->AddComponent<game::UIResourcePoints>();
    testing_support::SetField(points, "_countText", "#label", {{"label", label}});
    counter->AddComponent<game::PlayerCurrency>();
    Step();
    EXPECT_EQ(label->Text(), "40");
    Player()->SetGemCurrency(100);
    // The count is sampled at 0.5 s, when it must lie strictly between 40 and 100, and again at
    // 1.1 s, when it must have arrived.
    StepSeconds(0.5f);
    const int halfway = std::stoi(label->Text());
    EXPECT_GT(halfway, 40);
    EXPECT_LT(halfway, 100);
    StepSeconds(0.6f);
    EXPECT_EQ(label->Text(), "100");
    engine::Object::Destroy(counter->GetComponent<game::PlayerCurrency>());
    Step();
    Player()->SetGemCurrency(7);
    // The wait is longer than the 1.1 s in which the earlier count finished, so an unchanged text
    // means the counter no longer listens, not that it was read too early.
    StepSeconds(1.2f);
    EXPECT_EQ(label->Text(), "100") << "a destroyed counter follows no more";
}

} // namespace game_player_test
