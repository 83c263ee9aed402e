/*
 * Builds language sources from the JSON term tables in the content folder and tracks the current
 * language. UpdateSources lists the files, sorts their names and passes each loaded text to
 * ReadSource, which yields a whole source or null. The order of the sources matters: the first one
 * supplies the default language, and searches by name or code stop at the first match. The current
 * language is stored by name, so a choice survives a reload.
 */
#include "engine/platform/LocalizationPackage.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

void LocalizationPackage::UpdateSources() {
    Record("UpdateSources()");
    // Drops only the package's own shares; a source held elsewhere lives on.
    _sources.clear();
    const fs::path folder = fs::path(Application::DataPath()) / Folder;
    // With an error code, a missing folder gives an empty listing instead of an exception, and so
    // no sources.
    std::error_code ec;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    // Directory order is unspecified, so sorting keeps the default language the same from one run
    // to the next.
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
        const auto* table = Resources::Load<TextAsset>(std::string(Folder) + "/" + name);
        if (!table) continue;
        if (auto source = ReadSource(name, table->Text())) _sources.push_back(std::move(source));
    }
}

std::shared_ptr<const LanguageSource> LocalizationPackage::ReadSource(const std::string& name,
                                                                      const std::string& text) const {
    try {
        // Parsing and at() throw on malformed text or a missing key, while value() falls back to a
        // default. One bad entry therefore rejects the whole table through the catch below.
        const Json root = Json::parse(text);
        std::vector<LanguageData> languages;
        for (const auto& language : root.at("languages")) {
            LanguageData data;
            data.name = language.at("name").get<std::string>();
            data.code = language.value("code", std::string());
            data.enabled = language.value("enabled", true);
            languages.push_back(std::move(data));
        }
        std::vector<TermData> terms;
        for (const auto& [term, entry] : root.at("terms").items()) {
            TermData data;
            data.term = term;
            data.description = entry.value("description", std::string());
            const Json& translations = entry.value("translations", Json::object());
            // Adds one text per language in the order of the languages list, because lookups go by
            // position. With English and French listed and only English "d" given, the result is
            // "d" and an empty string.
            for (const auto& language : languages)
                data.translations.push_back(translations.value(language.name, std::string()));
            terms.push_back(std::move(data));
        }
        return std::make_shared<const LanguageSource>(*this, name, std::move(languages), std::move(terms));
    } catch (const std::exception& e) {
        Debug::LogError("Term table content/" + std::string(Folder) + "/" + name +
                        ".json cannot be read: " + e.what());
        return nullptr;
    }
}

const std::string& LocalizationPackage::CurrentLanguage() const {
    // The result refers to stored text, either the chosen name or one inside the first source, so
    // copy it before changing the language or reloading.
    if (!_currentLanguage.empty() || _sources.empty() || _sources.front()->Languages().empty())
        return _currentLanguage;
    return _sources.front()->Languages().front().name;
}

void LocalizationPackage::SetCurrentLanguage(std::string language) {
    _currentLanguage = std::move(language);
}

std::string LocalizationPackage::CurrentLanguageCode() const {
    const std::string& current = CurrentLanguage();
    for (const auto& source : _sources)
        for (const auto& language : source->Languages())
            if (language.name == current) return language.code;
    return {};
}

bool LocalizationPackage::SetCurrentLanguageCode(std::string_view code) {
    // A table may omit a language's code, which is then stored as empty; without this check an
    // empty request would match that language.
    if (!code.empty())
        for (const auto& source : _sources)
            for (const auto& language : source->Languages())
                if (language.code == code) {
                    _currentLanguage = language.name;
                    return true;
                }
    Debug::LogWarning("No language has the code \"" + std::string(code) + "\"; the current language stays.");
    return false;
}

} // namespace engine
