/*
 * Checks the start-up hand-over and the version text. The boot scene waits for the analytics SDK,
 * loads the main scene over itself, fades and is then destroyed, all in real time. The version
 * tests swap in their own content to show that the build information is read a single time and
 * that a missing file still yields a text. The last fixture runs the same main scene as a release
 * build.
 */
#include "game/BootSceneLoader.h"

#include "GameTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AssetStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Game.h"
#include "game/UI/GameUI.h"
#include "game/UI/ScreenSpace/UILoadingSpinner.h"
#include "game/VersionInfos.h"

#include <gtest/gtest.h>

namespace boot_scene_loader_test {

class BootSceneLoaderTest : public game_testing::GameTest {};

TEST_F(BootSceneLoaderTest, WaitsForTheAnalyticsSdkThenHandsOverToTheMainScene) {
    // The SDK does not start by itself with this delay, so FinishStarting below is what ends the
    // wait.
    engine::AnalyticsSdk::Current().SetStartDelay(-1);
    engine::SceneManager::LoadScene("Boot");
    // Turns false once the object is destroyed, which lets the test tell how long the boot scene
    // outlives the scene change.
    engine::Ref<engine::SceneObject> boot(engine::SceneObject::Find("Boot"));
    auto* label = engine::SceneObject::Find("Boot/Label")->GetComponent<engine::Label>();
    EXPECT_EQ(label->Text(), "Loading data...");
    // With game time stopped, a wait or fade driven by scaled time would never end.
    engine::Time::SetTimeScale(0);
    StepSeconds(30);
    EXPECT_FALSE(game::Game::HasInstance()) << "no time-out";
    EXPECT_TRUE(engine::SceneObject::Find("Boot/Spinner")) << "its spinner shows while it waits";

    engine::AnalyticsSdk::Current().FinishStarting();
    Step(2);
    ASSERT_TRUE(game::Game::HasInstance());
    ASSERT_FALSE(engine::AssetStore::Current().Calls().empty());
    EXPECT_EQ(engine::AssetStore::Current().Calls().front(),
              "LoadSceneAsync(Scenes/Main, Single, activate, 100)");
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Main");
    EXPECT_TRUE(boot) << "kept across the scene change";
    EXPECT_FALSE(game::GameUI::Instance()->LoadingSpinner()->Enabled());
    EXPECT_FALSE(label->sceneObject()->ActiveSelf());
    EXPECT_FALSE(
        engine::SceneObject::Find("Boot/Spinner")->GetComponent<game::UILoadingSpinner>()->Enabled());
    // Longer than the 0.25 s fade-in, so the image must have reached full alpha by now.
    StepSeconds(0.3f);
    EXPECT_EQ(engine::SceneObject::Find("Boot/Fade")->GetComponent<engine::Image>()->color().a, 1.f)
        << "faded in over 0.25 s of real time while the game time stands still";
    // About 0.75 s after the hand-over the boot object must still live, and 0.1 s later it must be
    // gone, which pins its end to that window.
    StepSeconds(0.45f);
    EXPECT_TRUE(boot);
    StepSeconds(0.1f);
    EXPECT_FALSE(boot);
}

class VersionInfosTest : public game_testing::GameTest {};

TEST_F(VersionInfosTest, ReadsTheBuildsVersionOnce) {
    // This reading comes from the bundled content and must not outlive UseOwnContent, or the label
    // below would show v1.0.0.1.
    EXPECT_EQ(game::VersionInfos::FullVersion(), "1.0.0.1");
    WriteContent("BuildInfos.json", R"({"Version": "1.4.2", "Number": "57", "Branch": "main"})");
    WriteContent("Scenes/Label.json", R"({"scene": {"objects": [{"name": "Label", "components": [
        {"type": "Canvas"}, {"type": "VersionInfos", "fields": {"_text": "#text"}}],
        "children": [{"name": "Text", "id": "text", "components": [{"type": "Label"}]}]}]}})");
    UseOwnContent();
    engine::SceneManager::LoadScene("Label");
    Step();
    EXPECT_EQ(engine::SceneObject::Find("Label/Text")->GetComponent<engine::Label>()->Text(), "v1.4.2.57");
    // The file changes after it was read, so the old version has to come from memory.
    WriteContent("BuildInfos.json", R"({"Version": "2.0.0", "Number": "1"})");
    EXPECT_EQ(game::VersionInfos::Version(), "1.4.2") << "read once per run";
}

TEST_F(VersionInfosTest, AMissingResourceReadsAsNoVersionAndTheNumberUnknown) {
    WriteContent("Scenes/Empty.json", R"({"scene": {"objects": []}})");
    UseOwnContent();
    // An empty version, the dot and a question mark for the number. Asking twice yet finding one
    // error shows that a failed read is remembered too and not tried again.
    EXPECT_EQ(game::VersionInfos::FullVersion(), ".?");
    EXPECT_EQ(game::VersionInfos::FullVersion(), ".?");
    EXPECT_EQ(CountLogs(engine::LogType::Error), 1u);
    EXPECT_TRUE(Logged(engine::LogType::Error, "BuildInfos.json read: ")) << AllLogs();
}

class ReleaseBuildTest : public game_testing::GameTest {
protected:
    // Settings are changed here because the label's presence depends on the kind of build; the
    // version itself stays readable.
    void Configure(engine::EngineSettings& settings) override { settings.developmentBuild = false; }
};

TEST_F(ReleaseBuildTest, HidesTheVersionLabel) {
    StartMain();
    EXPECT_FALSE(engine::SceneObject::Find("GameUI/Version"));
    EXPECT_EQ(game::VersionInfos::FullVersion(), "1.0.0.1");
}

} // namespace boot_scene_loader_test
