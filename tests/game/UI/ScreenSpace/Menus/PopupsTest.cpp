/*
 * Drives the hub's popups by showing them in code, tapping their buttons by scene path and
 * checking labels, star fills, the notification record and the opened addresses. The fixture keeps
 * the rating popup beside the record that holds its showing count and remaining wait, so a test
 * can set the wait and see how TryShow answers. Order matters there: TryShow refuses while time is
 * left, and a successful showing starts the next wait. The last test needs no hub; it breaks a
 * copy of a template and expects the scene load to throw.
 */
#include "../../../GameTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routines.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIDriver.h"
#include "game/Game.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/Menus/UIAppRatingRequestPopup.h"
#include "game/UI/ScreenSpace/Menus/UIAssetDownloadPopup.h"
#include "game/UI/ScreenSpace/Menus/UIConfirmationPopup.h"

#include <gtest/gtest.h>
#include <limits>

namespace popups_test {

using game::GameUI;
using game::UIAppRatingRequestPopup;

// The main scene of a returning player, on the hub, with the rating request due.
class PopupsTest : public game_testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartOnTheHub();
        rating = GameUI::Instance()->AppRatingRequestPopup();
        record = &TheGame()->Notifications();
        record->AppRatingRequestTimeLeft = 0;
    }
    static std::string Text(std::string_view path) {
        return engine::SceneObject::Find(path)->GetComponent<engine::Label>()->Text();
    }
    // Takes a zero-based index while the objects count from one, so Star(0) reads
    // Stars/Star1/Fill; 1 is a full star and 0 an empty one.
    float Star(int i) const {
        return engine::SceneObject::Find("GameUI/AppRatingRequestPopup/Stars/Star" + std::to_string(i + 1) +
                                         "/Fill")
            ->GetComponent<engine::Image>()
            ->FillAmount();
    }

    UIAppRatingRequestPopup* rating = nullptr;
    game::Notifications* record = nullptr;
};

TEST_F(PopupsTest, TheRatingRequestWaitsLongerAfterEachShowing) {
    // The pairs sit on the ends of the steps: showings 1 and 2 wait 3600, 3 and 4 wait 7200, 5 and
    // 8 wait 14400, and 9 and 20 both wait 21600.
    const std::vector<std::pair<int, float>> waits{{1, 3600},  {2, 3600},  {3, 7200},  {4, 7200},
                                                   {5, 14400}, {8, 14400}, {9, 21600}, {20, 21600}};
    for (const auto& [iteration, wait] : waits)
        EXPECT_EQ(UIAppRatingRequestPopup::NextWait(iteration), wait) << iteration;

    for (int showing = 1; showing <= 9; ++showing) {
        ASSERT_TRUE(rating->TryShow()) << showing;
        EXPECT_TRUE(rating->Enabled());
        EXPECT_EQ(record->AppRatingRequestIteration, showing);
        EXPECT_EQ(record->AppRatingRequestTimeLeft, UIAppRatingRequestPopup::NextWait(showing));
        rating->Hide();
        // A refusal must not count as a showing, or the next round would find the iteration one
        // too high.
        EXPECT_FALSE(rating->TryShow()) << "the wait has begun";
        EXPECT_FALSE(rating->Enabled());
        record->AppRatingRequestTimeLeft = 0;
    }
}

TEST_F(PopupsTest, TheWaitRunsOnGameTimeWhetherTheRequestIsShownOrNot) {
    record->AppRatingRequestTimeLeft = 10;
    StepSeconds(1);
    EXPECT_NEAR(record->AppRatingRequestTimeLeft, 9, 0.02f);
    engine::Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_NEAR(record->AppRatingRequestTimeLeft, 9, 0.02f) << "stopped game time stops it";
    // The scale has to be back at 1 before the next step: 9 less 9.1 gives about -0.1, and TryShow
    // must accept that as due, not just an exact zero.
    engine::Time::SetTimeScale(1);
    StepSeconds(9.1f);
    EXPECT_LT(record->AppRatingRequestTimeLeft, 0) << "it goes on below zero";
    EXPECT_TRUE(rating->TryShow());
}

TEST_F(PopupsTest, AfterTheYesButtonTheRequestNeverComesBack) {
    ASSERT_TRUE(rating->TryShow());
    StepSeconds(0.5f);
    engine::UIDriver::Tap("GameUI/AppRatingRequestPopup/Yes");
    Step(3);
    EXPECT_EQ(engine::Application::OpenedURLs().back(), rating->StoreURL());
    EXPECT_FALSE(rating->StoreURL().empty());
    EXPECT_FALSE(rating->Enabled());
    // Infinity less any frame time is still infinity, so the countdown can go on running and never
    // make the request due.
    EXPECT_EQ(record->AppRatingRequestTimeLeft, std::numeric_limits<float>::infinity());
    StepSeconds(2);
    EXPECT_FALSE(rating->TryShow());
}

TEST_F(PopupsTest, TheStarsEmptyOneAfterTheOtherAndTheLastOneSlowly) {
    const std::vector<float> durations{0.2f, 0.25f, 0.3f, 0.35f, 0.75f};
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(UIAppRatingRequestPopup::StarDuration(i, 5), durations[std::size_t(i)]);
    EXPECT_FLOAT_EQ(UIAppRatingRequestPopup::StarDuration(0, 1), 0.75f) << "a single star is the last";

    ASSERT_TRUE(rating->TryShow());
    // The emptying begins about 0.5 s after the showing, so at 0.45 the stars are still full.
    StepSeconds(0.45f);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Star(i), 1.f);
    // Brings the clock to 0.75 s: the first star ran from 0.5 to 0.7, the second is some 0.05 s
    // into its 0.25, and the third has not begun.
    StepSeconds(0.05f + 0.2f + 0.05f);
    EXPECT_EQ(Star(0), 0.f);
    EXPECT_LT(Star(1), 1.f);
    EXPECT_EQ(Star(2), 1.f) << "one after the other";
    // Each star starts the frame after the one before has ended.
    StepSeconds(0.25f + 0.3f + 0.35f + 0.2f);
    // At 1.85 s the fourth star has ended, at about 1.6, and the last is roughly a third of the
    // way through its 0.75 s.
    EXPECT_EQ(Star(3), 0.f);
    EXPECT_LT(Star(4), 1.f);
    EXPECT_GT(Star(4), 0.f);
    StepSeconds(0.75f);
    EXPECT_EQ(Star(4), 0.f);
}

TEST_F(PopupsTest, TheStarsEndWithThePopup) {
    ASSERT_TRUE(rating->TryShow());
    StepSeconds(0.6f);
    const int running = engine::Routines::RunningCount();
    engine::Object::Destroy(rating->sceneObject());
    Step(1);
    EXPECT_EQ(engine::Routines::RunningCount(), running - 2) << "the stars and the countdown";
    // Reaches 2.6 s after the showing, past the point where the last star would have ended, so a
    // routine still touching the destroyed popup would have logged by now.
    StepSeconds(2);
    EXPECT_EQ(CountLogs(engine::LogType::Exception) + CountLogs(engine::LogType::Error), 0u) << AllLogs();
}

TEST_F(PopupsTest, TheDownloadNoticeNamesTheSizeAndTheAcceptButtonClosesIt) {
    auto* notice =
        engine::SceneObject::Find("GameUI/AssetDownloadPopup")->GetComponent<game::UIAssetDownloadPopup>();
    const std::string text = "Preparing to download game data.\nA Wi-Fi connection is highly recommended.\n(";
    notice->Show();
    EXPECT_EQ(Text("GameUI/AssetDownloadPopup/Message"), text + "0 B)");
    notice->Hide();
    // 1536 / 1024 = 1.5, so the notice counts 1024 bytes to the KB; before a size is set it reads
    // 0 B.
    notice->SetDownloadSize(1536);
    notice->Show();
    EXPECT_EQ(Text("GameUI/AssetDownloadPopup/Message"), text + "1.5 KB)");
    StepSeconds(0.5f);
    engine::UIDriver::Tap("GameUI/AssetDownloadPopup/Accept");
    Step(3);
    EXPECT_FALSE(notice->Enabled());
}

TEST_F(PopupsTest, TheConfirmationRunsOnlyTheActionItWasLastShownWith) {
    auto* popup =
        engine::SceneObject::Find("GameUI/ConfirmationPopup")->GetComponent<game::UIConfirmationPopup>();
    popup->Show();
    EXPECT_FALSE(popup->Enabled()) << "shown only with its texts";
    int first = 0, second = 0;
    // The second Show comes while the first is still open and must replace its text and action, or
    // the tap would raise the first counter.
    popup->Show(
        "Leave the match?", [&] { ++first; }, "Surrender");
    popup->Show(
        "Really?", [&] { ++second; }, "Surrender");
    EXPECT_EQ(Text("GameUI/ConfirmationPopup/Description"), "Really?");
    EXPECT_EQ(Text("GameUI/ConfirmationPopup/Header"), "Surrender");
    StepSeconds(0.5f);
    engine::UIDriver::Tap("GameUI/ConfirmationPopup/Confirm");
    Step(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(popup->Enabled()) << "the button does not close it by itself";

    // An empty action is allowed: the tap does nothing, and the second counter staying at 1 shows
    // that the earlier action was dropped.
    popup->Show("Nothing", {}, "Header");
    engine::UIDriver::Tap("GameUI/ConfirmationPopup/Confirm");
    Step(3);
    EXPECT_EQ(second, 1);
    engine::UIDriver::Tap("GameUI/ConfirmationPopup/Close");
    Step(3);
    EXPECT_FALSE(popup->Enabled());
}

// A screen template without a part its code reads does not load: the error names the template
// and the field.
class PopupTemplateTest : public testing_support::EngineTest {};

TEST_F(PopupTemplateTest, ATemplateMissingAPartItsScreenReadsIsAContentError) {
    std::string text;
    ASSERT_TRUE(engine::ReadWholeFile(
        std::filesystem::path(ARENA_CONTENT_DIR) / "Prefabs/UI/UIMessagePopup.json", text));
    // The trailing comma and space belong to the match, so the JSON stays valid once it is erased
    // and the load fails on the field, not on parsing.
    const std::string reference = R"("_message": "#message", )";
    // Stops here if the template is written differently, since erase with npos would throw
    // out_of_range.
    ASSERT_NE(text.find(reference), std::string::npos);
    text.erase(text.find(reference), reference.size());
    WriteContent("Prefabs/UI/UIMessagePopup.json", text);
    WriteContent("Scenes/T.json",
                 R"({"scene": {"objects": [{"name": "Popup", "instance": "@Prefabs/UI/UIMessagePopup"}]}})");
    UseOwnContent();
    try {
        engine::SceneManager::LoadScene("T");
        FAIL() << "the scene loaded";
    } catch (const engine::ContentException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("Prefabs/UI/UIMessagePopup"), std::string::npos) << message;
        EXPECT_NE(message.find("fields._message"), std::string::npos) << message;
    }
}

} // namespace popups_test
