/*
 * Stores typed key and value pairs, restarts the engine and checks what can still be read. Restart
 * stands for the end of one run and the start of the next, so whatever is found after it came from
 * preferences.json in the data directory. Some tests write that file by hand to check how damaged
 * or unusual content is taken.
 */
#include "engine/core/Preferences.h"

#include "support/EngineTest.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>

using namespace engine;

namespace {

class PreferencesTest : public testing_support::EngineTest {};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAndSurviveARestart) {
    Preferences::SetInt("UseMusic", 0);
    Preferences::SetFloat("Volume", 0.1f);
    Preferences::SetString("Authentication.UserId", "ab:cd \"quoted\"");
    // The default differs from the stored 0, which shows that a stored zero is not mistaken for a
    // missing key.
    EXPECT_EQ(Preferences::GetInt("UseMusic", 1), 0);
    EXPECT_EQ(Preferences::GetInt("Volume", 7), 7) << "a float key read as int gives the default";
    EXPECT_EQ(Preferences::GetString("Missing", "none"), "none");
    EXPECT_TRUE(Preferences::HasKey("Volume"));
    Preferences::Save();
    Restart();
    EXPECT_EQ(Preferences::GetInt("UseMusic", 1), 0);
    // Compared exactly: the text in the file must carry enough digits to give back the same float.
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("Authentication.UserId"), "ab:cd \"quoted\"");
    Preferences::DeleteKey("UseMusic");
    EXPECT_FALSE(Preferences::HasKey("UseMusic"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("Volume"));
}

TEST_F(PreferencesTest, PauseAndQuitSaveButUnsavedChangesAreLostOtherwise) {
    Preferences::SetInt("A", 1);
    // Pausing saves A. B is set after that save and nothing saves it before the restart, so it is
    // lost.
    engine->SetPaused(true);
    Preferences::SetInt("B", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("A"), 1);
    EXPECT_FALSE(Preferences::HasKey("B"));
    Preferences::SetInt("C", 3);
    // Quitting saves as well, so C survives without a call to Save.
    engine->Quit();
    Restart();
    EXPECT_EQ(Preferences::GetInt("C"), 3);
}

TEST_F(PreferencesTest, AnInterruptedWriteLeavesThePreviousFileWhole) {
    Preferences::SetInt("Kept", 5);
    Preferences::Save();
    // A crash between writing the temporary file and renaming it leaves a stray half file.
    std::ofstream(dataDir / "preferences.json.tmp") << "{\"values\": {\"Kept\": {\"int\"";
    // The stray text sits under the temporary name, so preferences.json still holds the value 5
    // from the finished save.
    Restart();
    EXPECT_EQ(Preferences::GetInt("Kept"), 5);
}

TEST_F(PreferencesTest, ACorruptFileIsReportedAndStartsEmpty) {
    std::ofstream(dataDir / "preferences.json") << "not json";
    Restart();
    EXPECT_FALSE(Preferences::HasKey("Kept"));
    EXPECT_TRUE(Logged(LogType::Warning, "cannot be read"));
}

// Entries are judged one at a time. 2147483648 is one more than a 32-bit int can hold, 1.5 is not
// whole, and "Two" names two types at once; each is dropped while "Good" and "Last" stay.
TEST_F(PreferencesTest, ABadEntryIsDroppedAloneWithAWarning) {
    std::ofstream(dataDir / "preferences.json") << R"({"values": {
        "Good": {"int": 4}, "TooBig": {"int": 5E46}, "Wide": {"int": 2147483648}, "Real": {"int": 1.5},
        "Huge": {"float": 5e38}, "Word": {"float": "fast"}, "Nan": {"float": "NaN"},
        "Text": {"string": 3}, "Odd": [1], "Two": {"int": 1, "float": 2}, "Last": {"string": "kept"}}})";
    Restart();
    EXPECT_EQ(Preferences::GetInt("Good"), 4);
    EXPECT_EQ(Preferences::GetString("Last"), "kept");
    for (const char* key : {"TooBig", "Wide", "Real", "Word", "Text", "Odd", "Two"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
        EXPECT_TRUE(Logged(LogType::Warning, std::string("\"") + key + "\"")) << key;
    }
    // 5e38 is beyond the largest float, about 3.4e38, and is kept as infinity. The text "NaN" is a
    // valid float value, unlike "fast".
    EXPECT_TRUE(std::isinf(Preferences::GetFloat("Huge")));
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("Nan")));
}

// JSON has no numbers for NaN and the infinities, so they are saved as text such as "-Infinity"
// and turned back into floats on loading.
TEST_F(PreferencesTest, FloatsThatAreNotFiniteAndTextsThatAreNotUtf8SurviveASave) {
    const float inf = std::numeric_limits<float>::infinity();
    Preferences::SetFloat("Nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("Up", inf);
    Preferences::SetFloat("Down", -inf);
    // The literal is split because a hex escape takes every hex digit that follows, and the b
    // would become part of \x80.
    Preferences::SetString("Broken", "a\xFF\xED\xA0\x80"
                                     "b");
    Preferences::SetInt("Plain", 9);
    Preferences::Save();
    std::ifstream in(dataDir / "preferences.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(R"("float": "-Infinity")"), std::string::npos) << text;
    Restart();
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("Nan")));
    EXPECT_EQ(Preferences::GetFloat("Up"), inf);
    EXPECT_EQ(Preferences::GetFloat("Down"), -inf);
    // The byte FF cannot occur in UTF-8 and comes back as the replacement character, EF BF BD, so
    // the first four bytes are "a" and that character. How many replacements the other bad bytes
    // give is left open.
    EXPECT_EQ(Preferences::GetString("Broken").substr(0, 4), "a\xEF\xBF\xBD");
    EXPECT_EQ(Preferences::GetString("Broken").back(), 'b');
    EXPECT_EQ(Preferences::GetInt("Plain"), 9) << "nothing else was lost";
    EXPECT_FALSE(Logged(LogType::Warning, "cannot be read"));
}

} // namespace
