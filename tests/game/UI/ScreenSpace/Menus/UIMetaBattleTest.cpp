/*
 * Plays through the hub's battle panel: the arena card drawn from the reached level, the gems won
 * in a match, the start of a level, and the profile and leaderboard beside it. A reward sits in
 * two places, the player's own total and a buffer on the hub. Showing the hub empties the buffer,
 * and the counter climbs from the old total to the new one while the battle button stays locked.
 * Waits for the gem flight and the level load poll with a limit of 10 s instead of assuming a
 * length.
 */
#include "game/UI/ScreenSpace/Menus/UIMetaBattle.h"

#include "../../../GameTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDriver.h"
#include "game/Game.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameLevel/ArenaLevelData.h"
#include "game/GameLevel/GameLevelOf.h"
#include "game/Player/GamePlayer.h"
#include "game/Player/PlayerCurrency.h"
#include "game/UI/ButtonPlus.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIEditUsername.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/ScreenSpace/Menus/UIMetaBattleArena.h"
#include "game/UI/ScreenSpace/Menus/UIMetaLeaderboard.h"
#include "game/UI/ScreenSpace/Menus/UIMetaLeaderboardItem.h"
#include "game/UI/ScreenSpace/Menus/UIMetaTabItem.h"
#include "game/UI/UIResourcePoints.h"

#include <gtest/gtest.h>

namespace ui_meta_battle_test {

using engine::SceneObject;
using game::UIMeta;
using game::UIMetaBattle;

constexpr const char* BattlePath = "GameUI/Meta/Content/Panels/Battle";

// Null when the object is missing or inactive, as Find skips inactive objects, and also when it
// lacks the component.
template <class T>
T* At(const std::string& path) {
    SceneObject* object = SceneObject::Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

class UIMetaBattleTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        meta = game::GameUI::Instance()->Meta();
        ASSERT_NE(meta, nullptr);
        battle = meta->Battle();
        ASSERT_NE(battle, nullptr);
    }
    game::GamePlayer* Player() const { return TheGame()->Player(); }
    bool BattleButtonOn() const { return battle->BattleButtonPlus()->interactable(); }
    game::UIResourcePoints* Counter() const { return meta->GemCurrency()->UIResourcePoints(); }
    std::string Text(const std::string& relative) const {
        auto* label = At<engine::Label>(std::string(BattlePath) + "/" + relative);
        // A marker text instead of a crash, and distinct from the empty string a blank label
        // gives, which the case without chapters counts on.
        return label ? label->Text() : "<none>";
    }
    float Fill(const std::string& relative) const {
        return At<engine::Image>(std::string(BattlePath) + "/Arena/" + relative)->FillAmount();
    }
    std::vector<bool> Marks() const {
        std::vector<bool> marks;
        // A mark is lit when its object can be found, so entry i tells whether the object
        // Difficulty i is active.
        for (int i = 0; i < 3; ++i)
            marks.push_back(SceneObject::Find(std::string(BattlePath) + "/Arena/Difficulties/Difficulty" +
                                              std::to_string(i)) != nullptr);
        return marks;
    }
    // The hub shown again, as after a match that paid `gems`.
    void ShowAfterMatch(int gems) {
        meta->Hide();
        StepSeconds(2.5f);
        // The total is raised and the buffer filled before Show, which uses the buffer to set the
        // counter back: with 500 gems and a reward of 100, the player has 600 and the counter
        // starts at 500.
        Player()->SetGemCurrency(Player()->GemCurrency() + gems);
        meta->SetBufferRewardedGems(gems);
        meta->Show(UIMeta::MetaPanelType::Battle);
    }
    UIMeta* meta = nullptr;
    UIMetaBattle* battle = nullptr;
};

TEST_F(UIMetaBattleTest, TheArenaCardFollowsTheReachedLevelThroughTheChapters) {
    const auto chapters = game::GameResources::Instance()->ArenaLevelDatas();
    ASSERT_EQ(chapters.size(), 3u) << "the cases below count on three chapters";
    struct Case {
        int reached;
        int chapter, stage, number;
        std::vector<bool> marks;
    };
    // Levels count from 1 with four stages to a chapter, and 0 is treated as 1. For 26: 25 / 4 = 6
    // remainder 1, so the number is 7 and the stage 1; 6 % 3 = 0 picks the first chapter again,
    // and 6 / 3 = 2 lights the third mark. For 37 the last division gives 3, beyond the three
    // marks, so none is lit.
    const Case cases[] = {
        {0, 0, 0, 1, {true, false, false}},  {1, 0, 0, 1, {true, false, false}},
        {12, 2, 3, 3, {true, false, false}}, {13, 0, 0, 4, {false, true, false}},
        {26, 0, 1, 7, {false, false, true}}, {37, 0, 0, 10, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reached " + std::to_string(c.reached));
        Player()->SetGameLevelNumberReached(c.reached);
        battle->Arena()->Refresh();
        const game::ArenaLevelData* chapter = chapters[std::size_t(c.chapter)].Get();
        EXPECT_EQ(Text("Arena/Number"), "Chapter " + std::to_string(c.number));
        EXPECT_EQ(Text("Arena/Name"), chapter->DisplayedName());
        EXPECT_EQ(At<engine::Image>(std::string(BattlePath) + "/Arena/Portrait")->sprite(),
                  chapter->LevelReferenceInfos()[std::size_t(c.stage)].Info.Portrait());
        // Gauge fills up to the stages done and GaugeInProgress one further: stage 3 gives 0.75
        // and 1.
        EXPECT_FLOAT_EQ(Fill("Gauge"), float(c.stage) * 0.25f);
        EXPECT_FLOAT_EQ(Fill("GaugeInProgress"), float(c.stage + 1) * 0.25f);
        EXPECT_EQ(Marks(), c.marks);
    }

    // No chapters at all: the number still counts; nothing else is shown and nothing divides by 0.
    game_testing::SetField(game::GameResources::Instance(), "_arenaLevelDatas", engine::Json::array());
    // (9 - 1) / 4 = 2, hence number 3, which does not need the chapter list.
    Player()->SetGameLevelNumberReached(9);
    battle->Arena()->Refresh();
    EXPECT_EQ(Text("Arena/Number"), "Chapter 3");
    EXPECT_EQ(Text("Arena/Name"), "");
    EXPECT_EQ(At<engine::Image>(std::string(BattlePath) + "/Arena/Portrait")->sprite(), nullptr);
    EXPECT_FLOAT_EQ(Fill("Gauge"), 0.f);
    EXPECT_FLOAT_EQ(Fill("GaugeInProgress"), 0.f);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
}

TEST_F(UIMetaBattleTest, ThePerIconCountRoundsHalfToEvenAndNeverReachesZero) {
    struct Case {
        int gems, perIcon, icons;
    };
    // The per-icon values fit gems / 50 rounded half to even with a floor of 1: 125 gives 2.5 and
    // so 2, 175 gives 3.5 and so 4, and 25 gives 0.5, which would be 0. The icon count rounds up
    // instead, 125 / 2 = 62.5 to 63, so no gem is left without an icon; the floor also keeps that
    // division off 0.
    for (const Case& c : {Case{100, 2, 50}, Case{125, 2, 63}, Case{175, 4, 44}, Case{12, 1, 12},
                          Case{25, 1, 25}, Case{26, 1, 26}, Case{0, 1, 0}}) {
        SCOPED_TRACE(c.gems);
        EXPECT_EQ(UIMetaBattle::GemsPerIcon(c.gems), c.perIcon);
        EXPECT_EQ(UIMetaBattle::IconCount(c.gems, UIMetaBattle::GemsPerIcon(c.gems)), c.icons);
    }
}

TEST_F(UIMetaBattleTest, TheGemsWonFlyInBeforeTheBattleButtonWorksAgain) {
    for (int gems : {100, 125, 175, 12, 25}) {
        SCOPED_TRACE(gems);
        // Marks where this round's haptics begin, since the list keeps growing and an impact from
        // an earlier round must not pass for this one.
        const auto played = engine::Haptics::Current().Played().size();
        ShowAfterMatch(gems);
        const int total = Player()->GemCurrency();
        Step();
        Step();
        EXPECT_FALSE(BattleButtonOn()) << "locked from one frame after the show";
        EXPECT_EQ(Counter()->DisplayedValue(), total - gems) << "the counter starts below by the reward";
        // The buffer is emptied as it is used, so a later show does not play the same reward
        // again.
        EXPECT_EQ(meta->BufferRewardedGems(), 0);
        const auto& feel = engine::Haptics::Current().Played();
        EXPECT_NE(std::find(feel.begin() + long(played), feel.end(), engine::HapticPreset::LightImpact),
                  feel.end());
        float waited = 0;
        while (!BattleButtonOn() && waited < 10.f) {
            StepSeconds(0.05f);
            waited += 0.05f;
        }
        EXPECT_TRUE(BattleButtonOn());
        // Full icons can add up to more than the reward, 63 of 2 making 126 for 125, so the
        // counter landing exactly on the total is worth checking.
        StepSeconds(3.f);
        EXPECT_EQ(Counter()->DisplayedValue(), total) << "the counter ends on the player's gems";
    }
}

TEST_F(UIMetaBattleTest, NothingBufferedLeavesTheButtonOnAndTheCounterAlone) {
    ShowAfterMatch(0);
    const int shown = Counter()->DisplayedValue();
    Step(3);
    EXPECT_TRUE(BattleButtonOn());
    EXPECT_EQ(Counter()->DisplayedValue(), shown);
}

TEST_F(UIMetaBattleTest, TheBattleButtonHidesTheContentLoadsTheLevelAndHidesTheHub) {
    Step(3);
    ASSERT_TRUE(BattleButtonOn());
    engine::UIDriver::Tap(std::string(BattlePath) + "/BattleButton");
    Step(3);
    EXPECT_TRUE(meta->IsContentHidden()) << "at once, so that it cannot be pressed twice";
    EXPECT_EQ(SceneObject::Find(std::string(BattlePath) + "/BattleButton"), nullptr);
    StepSeconds(0.3f);
    // The load is held back at first, so no level exists 0.3 s after the press was handled.
    EXPECT_FALSE(game::GameLevelOf<game::ArenaLevel>::HasCurrent());
    float waited = 0;
    while (!game::GameLevelOf<game::ArenaLevel>::HasCurrent() && waited < 10.f) {
        StepSeconds(0.1f);
        waited += 0.1f;
    }
    ASSERT_TRUE(game::GameLevelOf<game::ArenaLevel>::HasCurrent());
    game::ArenaLevel* level = game::GameLevelOf<game::ArenaLevel>::Current();
    // Uses what is left of the same 10 s and steps frame by frame, so that the next checks see the
    // hub just as the introduction begins, before it goes.
    while (!level->ShowIntroduction && waited < 10.f) {
        Step();
        waited += 1.f / 60.f;
    }
    EXPECT_TRUE(level->ShowIntroduction) << "once the level has loaded";
    EXPECT_TRUE(meta->IsShown());
    StepSeconds(1.2f);
    EXPECT_FALSE(meta->IsShown() && meta->CurrentPanel()) << "the hub goes a second later";
}

TEST_F(UIMetaBattleTest, ALevelThatDoesNotLoadGivesTheHubBack) {
    Step(3);
    // With no chapters there is no level to load, so the attempt fails and the hub has to undo the
    // hiding of its content.
    game_testing::SetField(game::GameResources::Instance(), "_arenaLevelDatas", engine::Json::array());
    battle->OnClickBattleButton();
    EXPECT_TRUE(meta->IsContentHidden());
    StepSeconds(1.f);
    EXPECT_FALSE(game::GameLevelOf<game::ArenaLevel>::HasCurrent());
    EXPECT_FALSE(meta->IsContentHidden());
    EXPECT_TRUE(meta->IsShown());
    EXPECT_TRUE(Logged(engine::LogType::Error, "did not load"));
}

TEST_F(UIMetaBattleTest, TheProfileShowsTheStoredNameAsTextAndFollowsTheEditor) {
    EXPECT_EQ(Text("Profile/Name"), Player()->Username());
    // With rich text off, tags typed into a name appear as characters instead of changing the
    // label.
    EXPECT_FALSE(At<engine::Label>(std::string(BattlePath) + "/Profile/Name")->RichText());
    auto* editor = game::GameUI::Instance()->EditUsername();
    editor->Show();
    Step(3);
    auto* field = editor->GetComponentInChildren<engine::InputField>(true);
    ASSERT_NE(field, nullptr);
    field->SetText("Rider42");
    editor->OnConfirmClick();
    EXPECT_EQ(Player()->Username(), "Rider42");
    // Read without a step in between: confirming updates the profile at once.
    EXPECT_EQ(Text("Profile/Name"), "Rider42");
}

TEST_F(UIMetaBattleTest, TheLeaderboardHasFortyNineRowsThePlayerLastAndCentresOnce) {
    auto* board = meta->GetPanel<game::UIMetaLeaderboard>();
    ASSERT_NE(board, nullptr);
    // Nothing lays the rows out here; a free view keeps the centred position for the check.
    auto* scroll = board->GetComponentInChildren<engine::ScrollRect>(true);
    game_testing::SetField(scroll, "movementType", "Unrestricted");
    EXPECT_TRUE(board->TabItem()->IsLocked()) << "locked on every show";
    meta->SetCurrentPanel(UIMeta::MetaPanelType::Leaderboard);
    Step(2);
    ASSERT_EQ(board->OtherPlayerItems().size(), std::size_t(game::UIMetaLeaderboard::OtherPlayerCount));
    engine::Transform* rows = board->PlayerItem()->transform()->Parent();
    EXPECT_EQ(rows->ChildCount(), std::size_t(game::UIMetaLeaderboard::OtherPlayerCount + 1))
        << "the template is gone";
    EXPECT_EQ(rows->GetChild(rows->ChildCount() - 1), board->PlayerItem()->transform());
    // False because opening the panel has already centred the row.
    EXPECT_FALSE(board->CenterOnPlayer());
    // Converts the player's row into the content's own space. Centring puts the row half a
    // viewport down: with a height of 800 and y at -2000, the content sits at -400 + 2000 = 1600.
    const float y = scroll->Content()->InverseTransformPoint(board->PlayerItem()->transform()->Position()).y;
    EXPECT_NEAR(scroll->Content()->AnchoredPosition().y, -scroll->Viewport()->rect().height / 2.f - y, 1.f);

    auto* item = board->PlayerItem();
    for (int rank : {1, 2, 3, 4}) {
        item->Set(rank, "Ann", 120, nullptr);
        engine::Transform* row = item->transform();
        EXPECT_EQ(row->Find("Rank1")->sceneObject()->ActiveSelf(), rank == 1);
        EXPECT_EQ(row->Find("Rank3")->sceneObject()->ActiveSelf(), rank == 3);
        EXPECT_EQ(row->Find("RankNumber")->sceneObject()->ActiveSelf(), rank > 3);
        // The number is written even for the top three ranks, where its object stays inactive.
        EXPECT_EQ(row->Find("RankNumber")->sceneObject()->GetComponent<engine::Label>()->Text(),
                  std::to_string(rank));
    }
    EXPECT_EQ(item->Trophies(), 120);
}

} // namespace ui_meta_battle_test
