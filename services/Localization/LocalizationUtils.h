#pragma once

#include "engine/platform/LanguageSource.h"
#include "engine/render/Material.h"

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace services {

// What the localization look-ups ask of a data asset: its string id.
template <class T>
concept LocalizedData = requires(const T& data) {
    { data.Id() } -> std::convertible_to<std::string_view>;
};

// Translated texts from the localization package's first language source, in the package's
// current language. A missing term reads as empty, and nothing is logged.
class LocalizationUtils {
public:
    // The source every look-up uses, read once per run; none while the package has no source.
    static const engine::LanguageSource* SourceData();

    static std::string GetTranslation(std::string_view term);

    static std::string DaySymbol() { return GetTranslation("UI.TimeSymbol.Day"); }
    static std::string HourSymbol() { return GetTranslation("UI.TimeSymbol.Hour"); }
    static std::string MinuteSymbol() { return GetTranslation("UI.TimeSymbol.Minute"); }
    static std::string SecondSymbol() { return GetTranslation("UI.TimeSymbol.Second"); }

    // The term "GameData." + the asset's id + "." + `suffixKey` ("DisplayedName", "Description").
    template <LocalizedData T>
    static std::string GetGameDataTranslation(const T& data, std::string_view suffixKey) {
        return GetTranslation(GameDataTerm(data.Id(), suffixKey));
    }
    static std::string GameDataTerm(std::string_view dataId, std::string_view suffixKey);

    // The term's translation in the source's first language, and its description.
    static std::pair<std::string, std::string> GetDefaultTranslationAndDescription(std::string_view term);

    // The material whose resource path is the translation of the material's name, else the
    // material itself. Resource paths never leave the content folder.
    static engine::Material* GetLocalizedMaterialFromMaterial(engine::Material* material);
};

} // namespace services
