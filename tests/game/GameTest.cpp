/*
 * Runs the whole game from its main scene and checks start-up, saving, level changes and the
 * handling of saves it cannot use. A test usually places a save file, starts the scene, steps time
 * and then looks at the log, the save directory and the UI. The save has to be in place before the
 * start, because the profile is loaded during start-up. Its version decides the path: a usable one
 * leads to training or the hub, a newer or too old one to a message, an unreadable one to the
 * error popup. A last fixture replaces the content with a bare scene to reach the errors of an
 * incomplete data registry.
 */
#include "game/Game.h"

#include "GameTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Preferences.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDriver.h"
#include "game/GameData/GameResources.h"
#include "game/GameLevel/ArenaLevel.h"
#include "game/GameLevel/ArenaLevelData.h"
#include "game/Player/GamePlayer.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIErrorPopup.h"
#include "game/UI/ScreenSpace/Menus/UIMessagePopup.h"
#include "game/UI/ScreenSpace/Menus/UIMeta.h"
#include "game/UI/TutorialGuides/TutorialGuide.h"
#include "orvane/Pooling/Pool.h"
#include "orvane/UI/UIPoolableImage.h"
#include "services/GameLink.h"

#include <gtest/gtest.h>
#include <regex>

namespace game_test {

using game::ArenaLevel;
using game::Game;
using game::GameLevel;
using game::GameUI;
using game::UIMeta;
using game_testing::ProfileJson;
using game_testing::ReadSave;
using game_testing::SaveNames;
using game_testing::WriteSave;
namespace fs = std::filesystem;

// A guide that runs for as long as the test says.
class HeldGuide : public game::TutorialGuide {
    ENGINE_OBJECT(HeldGuide, game::TutorialGuide)
public:
    // The running flag is static, so it outlives any one guide. A test that raises it has to lower
    // it again.
    static void Hold(bool running) { SetIsRunning(running); }
    std::string Id() const override { return "Held"; }
    // Refusing to start keeps the game from running this guide by itself; only the flag counts.
    bool CanStart() override { return false; }
    engine::Routine RunSteps() override { co_return; }
};
ENGINE_REGISTER_TYPE(HeldGuide)

class GameTest : public game_testing::GameTest {
protected:
    // Every save file's name and JSON text, newest first.
    std::vector<std::pair<std::string, std::string>> Saves() const {
        // Pairs each name with its text, so comparing two results shows a file that was rewritten
        // in place as well as one added or deleted.
        std::vector<std::pair<std::string, std::string>> saves;
        for (const auto& name : SaveNames())
            saves.emplace_back(name, ReadSave(dataDir / name));
        return saves;
    }
    std::size_t Count(std::string_view line) const {
        const auto lines = TaggedLines("Game");
        // Counts whole lines that are equal to the given text, not lines that merely contain it.
        return std::size_t(std::count(lines.begin(), lines.end(), line));
    }
    void StartWithSave(const std::string& json) {
        WriteSave(dataDir, "profile_20260101000000000", json, 100);
        StartMain();
    }
    std::string PopupText() const {
        return GameUI::Instance()
            ->MessagePopup()
            ->sceneObject()
            ->transform()
            ->Find("Message")
            ->sceneObject()
            ->GetComponent<engine::Label>()
            ->Text();
    }
    void Tap(std::string_view path) {
        engine::UIDriver::Tap(path);
        Step(3);
    }
};

TEST_F(GameTest, AFirstRunGoesIntoTrainingBehindABlackScreen) {
    StartMain();
    Game* game = TheGame();
    EXPECT_TRUE(game->IsInitialized());
    EXPECT_EQ(TaggedLines("Game"), (std::vector<std::string>{"Loading Start", "Loading Player...",
                                                             "Loading GameLevel...", "Loading Complete"}));
    EXPECT_EQ(game->Profile()->Version, "1.0.0") << "the application's version is stamped";
    EXPECT_EQ(GameUI::Instance()->FadeScreenColor().a, 1.f);
    Step(2);
    ArenaLevel* level = game::GameLevelOf<ArenaLevel>::Current();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->sceneObject()->Name(), "Training");
    EXPECT_EQ(game->CurrentLevelNumber(), 0);
    StepSeconds(0.5f);
    EXPECT_TRUE(GameLevel::IsLoaded());
    EXPECT_EQ(GameUI::Instance()->FadeScreenColor().a, 1.f);
    // Together with the half second above this makes 1.4 s, just past the 1 s wait and the 0.3 s
    // fade. The earlier check shows the screen still black although the level had already loaded.
    StepSeconds(0.9f);
    EXPECT_EQ(GameUI::Instance()->FadeScreenColor().a, 0.f) << "faded out 1 s after the start, over 0.3 s";
    EXPECT_FALSE(GameUI::Instance()->Meta()->Enabled());
    EXPECT_TRUE(SaveNames().empty()) << "nothing is saved until the first save is due";
    auto* image = game::GameResources::Instance()->PoolableImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(orvane::Pool::Instance()->IdleCount(image), 50u) << "the flying icons' images, made at start";
}

TEST_F(GameTest, AReturningPlayerSeesTheHubOnItsBattleTab) {
    std::string json = ProfileJson("1.0.0", 3);
    // Overwrites the closing brace with one more key and a new brace, which keeps the text valid
    // JSON.
    json.replace(json.size() - 1, 1, R"(,"InBattle":true})");
    StartWithSave(json);
    Game* game = TheGame();
    EXPECT_FALSE(game->InBattle()) << "a match left unfinished is forgotten";
    UIMeta* meta = GameUI::Instance()->Meta();
    EXPECT_FALSE(meta->Enabled());
    StepSeconds(1.1f);
    ASSERT_TRUE(meta->Enabled());
    ASSERT_NE(meta->CurrentPanel(), nullptr);
    EXPECT_EQ(meta->CurrentPanel()->Type(), UIMeta::MetaPanelType::Battle);
    EXPECT_TRUE(meta->CurrentPanel()->sceneObject()->ActiveInHierarchy());
    EXPECT_EQ(GameLevel::Current(), nullptr);
    EXPECT_EQ(game->Player()->GameLevelNumberReached(), 3);
}

TEST_F(GameTest, SavesNoNewerThanTheApplicationLoadByTheirFirstThreeParts) {
    for (const char* version : {"1.0.0", "1.0.0.7", "0.9.12", "1", "0.0.0"}) {
        std::error_code ec;
        // Clears what the previous round left, so the save written below is the only file that can
        // be loaded.
        for (const auto& entry : fs::directory_iterator(dataDir))
            fs::remove(entry.path(), ec);
        Restart();
        StartWithSave(ProfileJson(version, 2));
        Game* game = TheGame();
        EXPECT_TRUE(game->IsInitialized()) << version;
        EXPECT_EQ(game->Profile()->Version, "1.0.0") << version;
        EXPECT_EQ(game->Player()->GameLevelNumberReached(), 2) << version;
    }
}

TEST_F(GameTest, ANewerSaveShowsTheMaintenanceMessageAndWritesNothing) {
    StartWithSave(ProfileJson("1.0.1", 4));
    const auto before = Saves();
    Game* game = TheGame();
    EXPECT_FALSE(game->IsInitialized());
    EXPECT_FALSE(game->sceneObject()->ActiveSelf());
    EXPECT_TRUE(Tagged("Game", "Profile version '1.0.1' is higher than application version '1.0.0'"));
    EXPECT_TRUE(GameUI::Instance()->MessagePopup()->Enabled());
    EXPECT_EQ(PopupText(), "The game is being updated. Please come back in a little while.");
    // Three occasions to save follow each other: pausing, 70 s of running time, which is past the
    // 60 s autosave, and a forced request from the service side.
    engine->SetPaused(true);
    StepSeconds(70);
    services::GameLink::Current().SaveProfile(true);
    EXPECT_EQ(Saves(), before) << "no save while the message waits, however asked for";
    Tap("GameUI/MessagePopup/Button");
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(game->DontSave());
    EXPECT_EQ(Saves(), before) << "nothing written or deleted";
}

TEST_F(GameTest, ASaveTooOldStartsAgainFromTheDefaultProfile) {
    StartWithSave(ProfileJson("-1", 4));
    Game* game = TheGame();
    EXPECT_FALSE(game->IsInitialized());
    EXPECT_TRUE(game->DontSave());
    EXPECT_NE(PopupText().find("write to support@orvane.example."), std::string::npos) << PopupText();
    StepSeconds(1);
    Tap("GameUI/MessagePopup/Button");
    const auto saves = Saves();
    // The old save is kept and a new one is written in front of it. The tap writes this file
    // itself, even though ordinary saving is switched off at this point.
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_NE(saves[0].second.find(R"("Version":"1.0.0")"), std::string::npos) << saves[0].second;
    EXPECT_NE(saves[0].second.find(R"("GameLevelNumberReached":0)"), std::string::npos);
    EXPECT_NE(saves[0].second.find(R"("AppRatingRequestTimeLeft":3600)"), std::string::npos)
        << "the editor's default profile";
    // The tap does not quit at once; the request to quit comes within the next 1.1 s, after the
    // new save has been written.
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    StepSeconds(1.1f);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(GameTest, AnUnreadableSaveStopsTheGameAndShowsTheErrorPopup) {
    WriteSave(dataDir, "profile_20260101000000000", "not a save", 100, false);
    engine::Preferences::SetString("Authentication.UserId", "u-42");
    Restart();
    StartMain();
    Game* game = TheGame();
    EXPECT_TRUE(game->DontSave());
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    EXPECT_EQ(GameUI::Instance()->FadeScreenColor(), engine::Color(0, 0, 0, 1));
    EXPECT_TRUE(Logged(engine::LogType::Error, "An error occured during LoadProfile, exiting...\n"));
    EXPECT_TRUE(Logged(engine::LogType::Exception, "GameLoadingException"));
    // The two waits, 2.9 s and 0.2 s, bracket the three-second delay. The popup is created only
    // then, so before that the search finds nothing, not a disabled popup.
    StepSeconds(2.9f);
    EXPECT_EQ(GameUI::Instance()->GetComponentInChildren<game::UIErrorPopup>(), nullptr);
    StepSeconds(0.2f);
    auto* popup = GameUI::Instance()->GetComponentInChildren<game::UIErrorPopup>();
    ASSERT_NE(popup, nullptr) << "3 s of real time later, although game time stopped";
    EXPECT_TRUE(popup->Enabled());
    // The dummy sign-in may have stored its own id by now.
    const std::string userId = engine::Preferences::GetString("Authentication.UserId");
    EXPECT_EQ(popup->ErrorMessage().rfind(
                  "AppVersion: 1.0.0 | User Id: " + userId + " | Profile failed to load\n\n", 0),
              0u)
        << popup->ErrorMessage();
    // Pausing normally saves. The count stays at one, so the unreadable file is neither joined by
    // a new one nor replaced.
    engine->SetPaused(true);
    Step();
    EXPECT_EQ(SaveNames().size(), 1u);
    Tap("GameUI/ErrorPopup(Clone)/Report");
    ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u);
    EXPECT_EQ(
        engine::Application::OpenedURLs()[0].rfind("mailto:support@orvane.example?subject=An%20error", 0), 0u)
        << engine::Application::OpenedURLs()[0];
    // A code other than zero sets this exit apart from an ordinary quit.
    EXPECT_EQ(engine::Application::ExitCode(), 1);
}

TEST_F(GameTest, AutosavesEverySixtySecondsOfGameTime) {
    StartMain();
    // A quarter second is exact in binary, so 238 steps make 59.5 s without rounding, and the two
    // steps after the check land on 60.
    StepSeconds(59.5f, 0.25f);
    EXPECT_TRUE(SaveNames().empty());
    StepSeconds(0.5f, 0.25f);
    ASSERT_EQ(SaveNames().size(), 1u);
    const std::string json = ReadSave(dataDir / SaveNames()[0]);
    EXPECT_NE(json.find(R"("Version":"1.0.0")"), std::string::npos);
    // A stamp that was never set would be written as zero ticks, so the absence of that text shows
    // that the save was stamped.
    EXPECT_EQ(json.find(R"("Ticks":0)"), std::string::npos) << "the save is stamped";
    EXPECT_TRUE(std::regex_search(json, std::regex(R"("Username":"Player[0-9]{5}")"))) << json;
    StepSeconds(60, 0.25f);
    EXPECT_EQ(SaveNames().size(), 2u);
    EXPECT_EQ(Count("Saving..."), 2u);
}

TEST_F(GameTest, AGuideHoldsUnforcedSavesBackUntilItEnds) {
    StartMain();
    HeldGuide::Hold(true);
    // The autosave falls due at 60 s and is held, not dropped: it is written one frame after the
    // guide ends, with no new 60 s wait.
    StepSeconds(65, 0.25f);
    EXPECT_TRUE(SaveNames().empty());
    HeldGuide::Hold(false);
    Step(1, 0.25f);
    EXPECT_EQ(SaveNames().size(), 1u) << "the held autosave comes on the next frame";
    HeldGuide::Hold(true);
    TheGame()->SaveProfile(true);
    EXPECT_EQ(SaveNames().size(), 2u) << "a forced save is not held back";
    HeldGuide::Hold(false);
}

TEST_F(GameTest, AFailedAutosaveWaitsForTheNextOne) {
    StartMain();
    engine::SaveFiles::SetWriter([](const fs::path&, std::string_view, std::string* error) {
        *error = "No space left on device";
        return false;
    });
    StepSeconds(61, 0.25f);
    // One attempt in 61 s shows that a failure is not retried on every frame.
    EXPECT_EQ(Count("Saving..."), 1u);
    engine::SaveFiles::SetWriter({});
    // 61 + 58 gives 119 s, just short of the second autosave at 120 s; the two seconds after it
    // reach 121 s.
    StepSeconds(58, 0.25f);
    EXPECT_TRUE(SaveNames().empty());
    StepSeconds(2, 0.25f);
    EXPECT_EQ(SaveNames().size(), 1u);
}

TEST_F(GameTest, PausingSavesAndQuittingDoesNot) {
    // Loads the scene without stepping, so that the first pause arrives before start-up has run.
    // It must neither log nor save, as there is no profile yet.
    engine::SceneManager::LoadScene("Main");
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_TRUE(TaggedLines("Game").empty()) << "nothing before the start-up load";
    Step();
    StepSeconds(2);
    int pauses = 0;
    // The signal fires for pausing and for resuming alike, so one round trip counts 2.
    Game::PreApplicationPaused().Subscribe([&](bool) { ++pauses; });
    engine->SetPaused(true);
    EXPECT_TRUE(Tagged("Game", "Application paused"));
    EXPECT_FALSE(Game::IsPlaying());
    EXPECT_EQ(SaveNames().size(), 1u);
    engine->SetPaused(false);
    EXPECT_TRUE(Game::IsPlaying());
    EXPECT_TRUE(Tagged("Game", "Application resumed"));
    EXPECT_EQ(pauses, 2);
    // Quitting is logged but adds no file; the one save comes from the pause before it.
    engine->Quit();
    EXPECT_TRUE(Tagged("Game", "Application quit"));
    EXPECT_FALSE(Game::IsPlaying());
    EXPECT_EQ(SaveNames().size(), 1u);
}

TEST_F(GameTest, EntersTheReachedLevelAndReturnsToTheHub) {
    StartWithSave(ProfileJson("1.0.0", 3));
    StepSeconds(1.5f);
    Game* game = TheGame();
    game->LoadDefaultLevel();
    EXPECT_EQ(GameUI::Instance()->FadeScreenCount(), 0) << "no level yet: no transition";
    Step(2);
    ASSERT_NE(GameLevel::Current(), nullptr);
    EXPECT_EQ(GameLevel::Current()->Id(), "LEVEL.1.3");
    EXPECT_EQ(game->CurrentLevelNumber(), 3);

    // A reference turns false when its object is destroyed, so it shows the moment the old level
    // goes without touching a dead pointer.
    engine::Ref<GameLevel> previous(GameLevel::Current());
    auto chapter = game::GameResources::Instance()->ArenaLevelDatas()[0];
    // The index counts from zero, so entry 3 is the stage named 1.4.
    game->LoadLevel(chapter->LevelReferenceInfos()[3].Reference);
    EXPECT_EQ(GameUI::Instance()->FadeScreenCount(), 1);
    // After 0.2 s the screen is still fading and the old level has to be there; at 0.5 s the swap
    // is done, and at 0.9 s the fade has ended.
    StepSeconds(0.2f);
    EXPECT_TRUE(previous) << "the old level stays until the screen is black";
    StepSeconds(0.3f);
    EXPECT_FALSE(previous);
    ASSERT_NE(GameLevel::Current(), nullptr);
    EXPECT_EQ(GameLevel::Current()->sceneObject()->Name(), "1.4");
    StepSeconds(0.4f);
    EXPECT_EQ(GameUI::Instance()->FadeScreenCount(), 0);
    EXPECT_EQ(GameUI::Instance()->FadeScreenColor().a, 0.f);

    game->GoToMainMenu();
    StepSeconds(1);
    EXPECT_EQ(GameLevel::Current(), nullptr);
    EXPECT_TRUE(GameUI::Instance()->Meta()->Enabled());
    EXPECT_EQ(GameUI::Instance()->FadeScreenColor().a, 0.f);

    // The level number keeps counting while the templates begin again: number 13 uses stage 1.1,
    // yet the current number stays 13.
    game->Player()->SetGameLevelNumberReached(13);
    game->LoadDefaultLevel();
    StepSeconds(1);
    EXPECT_EQ(GameLevel::Current()->sceneObject()->Name(), "1.1") << "past the last chapter the stages cycle";
    EXPECT_EQ(game->CurrentLevelNumber(), 13);
}

TEST_F(GameTest, AFastForwardTheClockCannotHoldLeavesLaterSavesAlone) {
    StartMain();
    Game* game = TheGame();
    // That many seconds are more than 3,000 years, which the clock's dates cannot take. The shared
    // save offset has to be zero after the exception, or the next save would fail or carry a
    // shifted stamp.
    EXPECT_THROW(game->FastForwardTime(100'000'000'000LL), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(game::SaveDate::SecondsOffsetOnSave(), 0);
    game->SaveProfile(true);
    EXPECT_EQ(SaveNames().size(), 1u) << "the stamp of the next save is the clock's own";
    Step(2);
    ASSERT_NE(GameLevel::Current(), nullptr);
    game->FastForwardTime(3600);
    EXPECT_TRUE(Tagged("Game", "Fast forwarding complete"));
    // A finished fast forward leaves the stamp cleared, the same zero that stands for a profile
    // never saved.
    EXPECT_EQ(game->Profile()->SaveDate.Ticks(), 0);
}

class GameWithoutChaptersTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UseRegistry("{}");
    }
    // A main scene of the game alone, its data registry holding `fields`.
    void UseRegistry(const std::string& fields) {
        // The given text is pasted in as it is and must be a complete JSON object. Game finds its
        // player through the id in the same scene.
        WriteContent("Scenes/Main.json", R"({"scene": {"objects": [
            {"name": "Services", "components": [{"type": "Services"}],
             "children": [{"name": "CloudSync", "components": [{"type": "DummyCloudSync"}]}]},
            {"name": "Game", "components": [{"type": "Game", "fields": {"_player": "#player"}},
                                            {"type": "GamePlayer", "id": "player"}]},
            {"name": "GameResources", "components": [{"type": "GameResources", "fields": )" +
                                             fields + "}]}]}}");
        UseOwnContent();
    }
    // The type and message of the error the level choice raises; empty when it raises none.
    std::string LevelChoiceError() {
        try {
            TheGame()->LoadDefaultLevel();
        } catch (const engine::Exception& e) {
            return std::string(e.TypeName()) + ": " + e.what();
        }
        return {};
    }
};

TEST_F(GameWithoutChaptersTest, ChoosingALevelWithoutChaptersIsAClearError) {
    WriteSave(dataDir, "profile_20260101000000000", ProfileJson("1.0.0", 4), 100);
    StartMain();
    // Start-up does not need the registry's levels. The lack of them shows only when one is
    // chosen.
    ASSERT_TRUE(TheGame()->IsInitialized());
    EXPECT_EQ(LevelChoiceError(),
              "InvalidOperationException: The data registry has no arena level data to choose level 4 from.");
    // Level 0 selects the training instead of a chapter, so the same empty registry gives a
    // different message.
    TheGame()->Player()->SetGameLevelNumberReached(0);
    EXPECT_EQ(LevelChoiceError(), "InvalidOperationException: The data registry has no training level.");
}

TEST_F(GameWithoutChaptersTest, AnEmptyChapterEntryIsAClearErrorToo) {
    // The list is not empty here: it has one entry with nothing in it. Level 2 falls into that
    // first chapter, which the message numbers from 1.
    UseRegistry(R"({"_arenaLevelDatas": [null]})");
    WriteSave(dataDir, "profile_20260101000000000", ProfileJson("1.0.0", 2), 100);
    StartMain();
    ASSERT_TRUE(TheGame()->IsInitialized());
    EXPECT_EQ(LevelChoiceError(),
              "NullReferenceException: The data registry's chapter 1 is empty: no level 2 can be chosen.");
}

} // namespace game_test
