#include "engine/core/Preferences.h"

#include "support/EngineTest.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class PreferencesTest : public testing_support::EngineTest {};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndSurviveARestart) {
    Preferences::SetInt("UseMusic", 0);
    Preferences::SetFloat("Volume", 0.1f);
    Preferences::SetString("Authentication.UserId", "ab:cd \"quoted\"");
    EXPECT_EQ(Preferences::GetInt("UseMusic", 1), 0);
    EXPECT_EQ(Preferences::GetInt("Volume", 7), 7) << "a float key read as int gives the default";
    EXPECT_EQ(Preferences::GetString("Missing", "none"), "none");
    EXPECT_TRUE(Preferences::HasKey("Volume"));
    Preferences::Save();
    Restart();
    EXPECT_EQ(Preferences::GetInt("UseMusic", 1), 0);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("Authentication.UserId"), "ab:cd \"quoted\"");
    Preferences::DeleteKey("UseMusic");
    EXPECT_FALSE(Preferences::HasKey("UseMusic"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("Volume"));
}

TEST_F(PreferencesTest, PauseAndQuitSaveButUnsavedChangesAreLostOtherwise) {
    Preferences::SetInt("A", 1);
    engine->SetPaused(true);
    Preferences::SetInt("B", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("A"), 1);
    EXPECT_FALSE(Preferences::HasKey("B"));
    Preferences::SetInt("C", 3);
    engine->Quit();
    Restart();
    EXPECT_EQ(Preferences::GetInt("C"), 3);
}

TEST_F(PreferencesTest, AnInterruptedWriteLeavesThePreviousFileWhole) {
    Preferences::SetInt("Kept", 5);
    Preferences::Save();
    // A crash between writing the temporary file and renaming it leaves a stray half file.
    std::ofstream(dataDir / "preferences.json.tmp") << "{\"values\": {\"Kept\": {\"int\"";
    Restart();
    EXPECT_EQ(Preferences::GetInt("Kept"), 5);
}

TEST_F(PreferencesTest, ACorruptFileIsReportedAndStartsEmpty) {
    std::ofstream(dataDir / "preferences.json") << "not json";
    Restart();
    EXPECT_FALSE(Preferences::HasKey("Kept"));
    EXPECT_TRUE(Logged(LogType::Warning, "cannot be read"));
}

} // namespace
