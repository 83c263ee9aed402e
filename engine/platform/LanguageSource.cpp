/*
 * Looks up terms and their translations in a table filled once, at construction. A translation
 * lookup turns the language name into a position, finds the term, and uses that position to pick
 * the text from the term's list. GetTermData and TryGetTranslation also write to the package's
 * record, and the package supplies the default language, so it must outlive the source.
 */
#include "engine/platform/LanguageSource.h"

#include "engine/platform/LocalizationPackage.h"

namespace engine {

namespace {

std::string_view WithoutCategory(std::string_view term) {
    // The last slash counts: "Menus/Main/Title" gives "Title", and a term without a slash comes
    // back whole.
    auto slash = term.rfind('/');
    return slash == std::string_view::npos ? term : term.substr(slash + 1);
}

} // namespace

const std::string& TermData::GetTranslation(std::size_t languageIndex) const {
    static const std::string none;
    return languageIndex < translations.size() ? translations[languageIndex] : none;
}

LanguageSource::LanguageSource(const LocalizationPackage& package, std::string name,
                               std::vector<LanguageData> languages, std::vector<TermData> terms)
    : _package(package), _name(std::move(name)), _languages(std::move(languages)), _terms(std::move(terms)) {
    // The index holds positions in _terms, so reordering that vector later would break lookups.
    for (std::size_t i = 0; i < _terms.size(); ++i)
        _index.emplace(_terms[i].term, i); // a term listed twice keeps its first entry
}

int LanguageSource::GetLanguageIndex(std::string_view language, bool skipDisabled) const {
    for (std::size_t i = 0; i < _languages.size(); ++i)
        if (_languages[i].name == language) return skipDisabled && !_languages[i].enabled ? -1 : int(i);
    return -1;
}

const TermData* LanguageSource::GetTermData(std::string_view term, bool allowCategoryMismatch) const {
    _package.Record("GetTermData(" + std::string(term) + ")");
    return Find(term, allowCategoryMismatch);
}

bool LanguageSource::TryGetTranslation(std::string_view term, std::string& translation,
                                       std::string_view overrideLanguage, bool skipDisabled,
                                       bool allowCategoryMismatch) const {
    _package.Record("GetTranslation(" + std::string(term) + ")");
    const int index = GetLanguageIndex(
        overrideLanguage.empty() ? _package.CurrentLanguage() : overrideLanguage, skipDisabled);
    if (index < 0) return false;
    const TermData* data = Find(term, allowCategoryMismatch);
    if (!data) return false;
    // A known term without text in this language still succeeds, with an empty translation; the
    // failures above leave the caller's string untouched.
    translation = data->GetTranslation(std::size_t(index));
    return true;
}

const TermData* LanguageSource::Find(std::string_view term, bool allowCategoryMismatch) const {
    if (auto it = _index.find(term); it != _index.end()) return &_terms[it->second];
    if (!allowCategoryMismatch) return nullptr;
    const std::string_view name = WithoutCategory(term);
    // The exact name has failed, so categories are ignored on both sides, and the first match in
    // table order wins.
    for (const auto& data : _terms)
        if (WithoutCategory(data.term) == name) return &data;
    return nullptr;
}

} // namespace engine
