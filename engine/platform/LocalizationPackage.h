#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/LanguageSource.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Stand-in for the localization package: language sources read from the term tables in the
// content folder "Localization" (one source per .json file, in file name order), the current
// language, and term lookup. Every question asked of it is kept in order as a line of text.
//
// A term table:
//   {"languages": [{"name": "English", "code": "en"}, {"name": "French", "code": "fr", "enabled": false}],
//    "terms": {"UI.TimeSymbol.Day": {"description": "...", "translations": {"English": "d", "French": "j"}}}}
class LocalizationPackage final : public EngineModule {
public:
    static constexpr std::string_view Folder = "Localization";

    explicit LocalizationPackage(Engine&) {}

    static LocalizationPackage& Current() { return Engine::Current().Module<LocalizationPackage>(); }

    // Reads the term tables again. A table that cannot be read is logged and left out.
    void UpdateSources();
    // Empty until the first UpdateSources. A source stays whole for whoever holds it, also
    // after the package has read its tables again.
    const std::vector<std::shared_ptr<const LanguageSource>>& Sources() const { return _sources; }

    // The language set last, else the first language of the first source (empty without one).
    const std::string& CurrentLanguage() const;
    void SetCurrentLanguage(std::string language);
    // The code of the current language ("en"), from the first source that has it; empty when no
    // source has it.
    std::string CurrentLanguageCode() const;
    // Makes current the first language of the sources with this code. False, logged, and the
    // language kept, when no source has the code.
    bool SetCurrentLanguageCode(std::string_view code);

    // "UpdateSources()", "GetTranslation(term)", "GetTermData(term)".
    const std::vector<std::string>& Calls() const { return _calls; }
    void Record(std::string call) const { _calls.push_back(std::move(call)); }

private:
    std::shared_ptr<const LanguageSource> ReadSource(const std::string& name, const std::string& text) const;

    std::vector<std::shared_ptr<const LanguageSource>> _sources;
    std::string _currentLanguage;
    mutable std::vector<std::string> _calls;
};

} // namespace engine
