/*
 * Checks how language tables are read from content files and how terms are looked up in them.
 * Nothing is loaded until UpdateSources runs, so each test calls it before using a source. Lookups
 * go through a single source, while the current language is held by the package and is used when a
 * lookup names none.
 */
#include "engine/platform/LocalizationPackage.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace localization_package_test {

using engine::LocalizationPackage;

class LocalizationPackageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("Localization/B.json", R"({
            "languages": [{"name": "English", "code": "en"}, {"name": "Spanish", "code": "es", "enabled": false}],
            "terms": {
                "Menus/Title": {"description": "Main title", "translations": {"English": "Arena", "Spanish": "Arena!"}},
                "Menus/Title2": {"translations": {"English": "Second"}},
                "Play": {"translations": {"English": "Play", "Spanish": "Jugar"}}
            }})");
        WriteContent("Localization/A.json", R"({"languages": [{"name": "French"}], "terms": {}})");
        WriteContent("Localization/Broken.json", R"({"languages": 3})");
        WriteContent("Localization/notes.txt", "not a table");
        UseOwnContent();
    }
};

// Of the four files, the text file is not a table and the broken one is logged and left out. A
// comes before B, so its French becomes the current language.
TEST_F(LocalizationPackageTest, ReadsOneSourcePerTableInNameOrderAndLeavesOutBrokenOnes) {
    auto& package = LocalizationPackage::Current();
    EXPECT_TRUE(package.Sources().empty());
    package.UpdateSources();

    ASSERT_EQ(package.Sources().size(), 2u);
    EXPECT_EQ(package.Sources()[0]->Name(), "A");
    EXPECT_EQ(package.Sources()[1]->Name(), "B");
    EXPECT_TRUE(Logged(engine::LogType::Error, "Localization/Broken.json cannot be read"));
    EXPECT_EQ(package.CurrentLanguage(), "French");
}

TEST_F(LocalizationPackageTest, LooksUpTermsByLanguageAndCategory) {
    auto& package = LocalizationPackage::Current();
    package.UpdateSources();
    const engine::LanguageSource& source = *package.Sources()[1];
    package.SetCurrentLanguage("English");

    std::string text;
    EXPECT_TRUE(source.TryGetTranslation("Menus/Title", text));
    EXPECT_EQ(text, "Arena");
    // Spanish is disabled in its table. The last argument decides whether that matters: false
    // finds the text, true refuses it.
    EXPECT_TRUE(source.TryGetTranslation("Play", text, "Spanish", false));
    EXPECT_EQ(text, "Jugar");
    EXPECT_FALSE(source.TryGetTranslation("Play", text, "Spanish", true));
    EXPECT_FALSE(source.TryGetTranslation("Title", text));
    // The final true lets the category differ, so "Other/Title2" finds "Menus/Title2". Without it,
    // the plain "Title" above finds nothing.
    EXPECT_TRUE(source.TryGetTranslation("Other/Title2", text, {}, true, true));
    EXPECT_EQ(text, "Second");
    EXPECT_FALSE(source.TryGetTranslation("Play", text, "German"));

    const engine::TermData* data = source.GetTermData("Menus/Title");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->description, "Main title");
    // Translations are indexed in the order of the table's languages, so 1 is Spanish.
    EXPECT_EQ(data->GetTranslation(1), "Arena!");
    EXPECT_EQ(source.GetTermData("Title"), nullptr);

    // Failed lookups are recorded too, but the change of language is not.
    EXPECT_EQ(package.Calls(),
              (std::vector<std::string>{
                  "UpdateSources()", "GetTranslation(Menus/Title)", "GetTranslation(Play)",
                  "GetTranslation(Play)", "GetTranslation(Title)", "GetTranslation(Other/Title2)",
                  "GetTranslation(Play)", "GetTermData(Menus/Title)", "GetTermData(Title)"}));
}

TEST_F(LocalizationPackageTest, TheCurrentLanguageReadsAndChangesByItsCode) {
    auto& package = LocalizationPackage::Current();
    EXPECT_EQ(package.CurrentLanguageCode(), "") << "no source, no language";
    package.UpdateSources();
    EXPECT_EQ(package.CurrentLanguage(), "French");
    EXPECT_EQ(package.CurrentLanguageCode(), "") << "French has no code in its table";

    // The code is found in the second source, and a disabled language can still be chosen.
    EXPECT_TRUE(package.SetCurrentLanguageCode("es"));
    EXPECT_EQ(package.CurrentLanguage(), "Spanish");
    EXPECT_EQ(package.CurrentLanguageCode(), "es");

    // A refused code returns false and leaves Spanish in place.
    EXPECT_FALSE(package.SetCurrentLanguageCode("de"));
    EXPECT_FALSE(package.SetCurrentLanguageCode(""));
    EXPECT_EQ(package.CurrentLanguage(), "Spanish");
    EXPECT_TRUE(Logged(engine::LogType::Warning, "No language has the code \"de\""));
}

} // namespace localization_package_test
