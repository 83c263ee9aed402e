#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LocalizationPackage;

struct LanguageData {
    std::string name; // "English"
    std::string code; // "en"
    bool enabled = true;
};

// One term of a source: its translations, by the source's language order, and a note for
// translators. A term's name may start with a category: "Menus/Title".
struct TermData {
    std::string term;
    std::string description;
    std::vector<std::string> translations;

    // Empty when the language has no translation.
    const std::string& GetTranslation(std::size_t languageIndex) const;
};

// A table of terms in several languages, as the localization package holds them.
class LanguageSource {
public:
    LanguageSource(const LocalizationPackage& package, std::string name, std::vector<LanguageData> languages,
                   std::vector<TermData> terms);

    const std::string& Name() const { return _name; }
    const std::vector<LanguageData>& Languages() const { return _languages; }
    const std::vector<TermData>& Terms() const { return _terms; }

    // The index of a language by name, -1 when the source lacks it (or, with `skipDisabled`,
    // when it is disabled).
    int GetLanguageIndex(std::string_view language, bool skipDisabled = true) const;

    // With `allowCategoryMismatch`, a term not found by its full name is matched by its name
    // without category ("Title" for "Menus/Title"). None when the source has no such term.
    const TermData* GetTermData(std::string_view term, bool allowCategoryMismatch = false) const;

    // The term's translation into `overrideLanguage`, or into the package's current language
    // when none is given. False when the term or the language is missing.
    bool TryGetTranslation(std::string_view term, std::string& translation,
                           std::string_view overrideLanguage = {}, bool skipDisabled = true,
                           bool allowCategoryMismatch = false) const;

private:
    const TermData* Find(std::string_view term, bool allowCategoryMismatch) const;

    const LocalizationPackage& _package;
    std::string _name;
    std::vector<LanguageData> _languages;
    std::vector<TermData> _terms;
    std::map<std::string, std::size_t, std::less<>> _index;
};

} // namespace engine
