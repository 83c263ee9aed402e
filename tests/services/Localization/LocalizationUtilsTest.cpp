/*
 * Checks how terms become text, and how a material is replaced by a translated one. Look-ups go
 * through the localization package and use its current language, except for the default
 * translation, which comes from the first language. The first fixture reads the content already in
 * place, while OwnTermsTest writes its own and NoTermsTest switches to content without any terms.
 * A term that cannot be found gives empty text, not an error.
 */
#include "services/Localization/LocalizationUtils.h"

#include "../ServiceTestSupport.h"
#include "engine/core/Resources.h"
#include "engine/platform/LocalizationPackage.h"

#include <gtest/gtest.h>

namespace localization_utils_test {

using services::LocalizationUtils;

// A bare struct with an Id() is enough for GetGameDataTranslation, so no real data asset has to be
// loaded.
struct ItemData {
    std::string Id() const { return "ITEM.Sword"; }
};

class LocalizationUtilsTest : public services_testing::ServiceTest {};

TEST_F(LocalizationUtilsTest, TermsReadInThePackagesCurrentLanguage) {
    EXPECT_EQ(LocalizationUtils::DaySymbol(), "d");
    EXPECT_EQ(LocalizationUtils::SecondSymbol(), "s");
    engine::LocalizationPackage::Current().SetCurrentLanguage("French");
    EXPECT_EQ(LocalizationUtils::MinuteSymbol(), "min");
    EXPECT_EQ(LocalizationUtils::GetTranslation("UI.TimeSymbol.Nothing"), "");
    // The source is read once.
    const auto& calls = engine::LocalizationPackage::Current().Calls();
    // Several look-ups and a change of language came before this, yet the source was updated a
    // single time.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "UpdateSources()"), 1);
    EXPECT_TRUE(logs.empty());
}

TEST_F(LocalizationUtilsTest, DefaultTranslationsComeFromTheFirstLanguageWithTheirDescription) {
    engine::LocalizationPackage::Current().SetCurrentLanguage("French");
    // The French text for this term is "min", so getting "m" shows that the current language is
    // ignored here.
    EXPECT_EQ(LocalizationUtils::GetDefaultTranslationAndDescription("UI.TimeSymbol.Minute"),
              (std::pair<std::string, std::string>{"m", "Unit symbol of minutes in durations"}));
    EXPECT_EQ(LocalizationUtils::GetDefaultTranslationAndDescription("Unknown"),
              (std::pair<std::string, std::string>{}));
}

class OwnTermsTest : public services_testing::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // The terms cover each outcome of a material swap: Title leads to a material that exists,
        // Outline to one that does not, and Body has no term. German is disabled so that the tests
        // can show it is still read.
        WriteContent("Localization/Terms.json", R"({
            "languages": [{"name": "English", "code": "en"}, {"name": "German", "code": "de", "enabled": false}],
            "terms": {
                "GameData.ITEM.Sword.DisplayedName": {"translations": {"English": "Sword", "German": "Schwert"}},
                "Title": {"translations": {"English": "Materials/TitleEnglish"}},
                "Outline": {"translations": {"English": "Materials/Missing"}}
            }})");
        WriteContent("Materials/Title.json",
                     R"({"asset": {"type": "Material", "name": "Title", "fields": {}}})");
        WriteContent("Materials/TitleEnglish.json",
                     R"({"asset": {"type": "Material", "name": "TitleEnglish", "fields": {}}})");
        WriteContent("Materials/Outline.json",
                     R"({"asset": {"type": "Material", "name": "Outline", "fields": {}}})");
        WriteContent("Materials/Body.json",
                     R"({"asset": {"type": "Material", "name": "Body", "fields": {}}})");
        UseOwnContent();
    }
};

TEST_F(OwnTermsTest, DataAssetTermsUseTheWholeId) {
    // The id keeps its own dot and prefix: "ITEM.Sword" is placed whole between "GameData." and
    // the field name.
    EXPECT_EQ(LocalizationUtils::GameDataTerm("ITEM.Sword", "DisplayedName"),
              "GameData.ITEM.Sword.DisplayedName");
    EXPECT_EQ(LocalizationUtils::GetGameDataTranslation(ItemData{}, "DisplayedName"), "Sword");
    // Disabled languages are not skipped.
    engine::LocalizationPackage::Current().SetCurrentLanguage("German");
    EXPECT_EQ(LocalizationUtils::GetGameDataTranslation(ItemData{}, "DisplayedName"), "Schwert");
    EXPECT_EQ(LocalizationUtils::GetGameDataTranslation(ItemData{}, "Description"), "");
}

TEST_F(OwnTermsTest, AMaterialIsSwappedForTheOneItsNameTranslatesTo) {
    auto* title = engine::Resources::Load<engine::Material>("Materials/Title");
    auto* outline = engine::Resources::Load<engine::Material>("Materials/Outline");
    auto* body = engine::Resources::Load<engine::Material>("Materials/Body");
    // Without this check a material that failed to load would be null, and the comparisons below
    // could pass with null on both sides.
    ASSERT_TRUE(title && outline && body);

    // The comparison is by pointer, so it relies on Load returning the same object for the same
    // path.
    EXPECT_EQ(LocalizationUtils::GetLocalizedMaterialFromMaterial(title),
              engine::Resources::Load<engine::Material>("Materials/TitleEnglish"));
    // When the translated path leads nowhere, or there is no term, the original material comes
    // back and no error is logged.
    EXPECT_EQ(LocalizationUtils::GetLocalizedMaterialFromMaterial(outline), outline);
    EXPECT_EQ(LocalizationUtils::GetLocalizedMaterialFromMaterial(body), body);
    EXPECT_EQ(LocalizationUtils::GetLocalizedMaterialFromMaterial(nullptr), nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error), 0u);
}

class NoTermsTest : public services_testing::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // No terms are written before switching content, which leaves the package without a
        // source.
        UseOwnContent();
    }
};

TEST_F(NoTermsTest, WithoutAnySourceEveryLookUpIsEmpty) {
    EXPECT_EQ(LocalizationUtils::SourceData(), nullptr);
    EXPECT_EQ(LocalizationUtils::DaySymbol(), "");
    EXPECT_EQ(LocalizationUtils::GetDefaultTranslationAndDescription("UI.TimeSymbol.Day"),
              (std::pair<std::string, std::string>{}));
}

} // namespace localization_utils_test
