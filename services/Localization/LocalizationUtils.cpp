/*
 * Answers look-ups from one language source, the first the package lists, which is fetched on
 * first use and kept in a module of the current engine. Plain translations, default texts and
 * localized materials all start from that source. A material takes two steps: its name is
 * translated to a resource path, then the resource at that path is loaded.
 */
#include "services/Localization/LocalizationUtils.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/platform/LocalizationPackage.h"

#include <memory>

namespace services {

namespace {

// The cached source lives as long as the engine whose package holds it.
struct SourceCache final : engine::EngineModule {
    explicit SourceCache(engine::Engine&) {}
    std::shared_ptr<const engine::LanguageSource> source;
};

} // namespace

const engine::LanguageSource* LocalizationUtils::SourceData() {
    auto& package = engine::LocalizationPackage::Current();
    auto& cache = engine::Engine::Current().Module<SourceCache>();
    // An empty result is not kept: while the package has no source, each call updates it again, so
    // one that appears later is found. The returned pointer is borrowed from the cache.
    if (!cache.source) {
        package.UpdateSources();
        if (!package.Sources().empty()) cache.source = package.Sources().front();
    }
    return cache.source.get();
}

std::string LocalizationUtils::GetTranslation(std::string_view term) {
    const engine::LanguageSource* source = SourceData();
    std::string translation;
    if (source) source->TryGetTranslation(term, translation, {}, false, false);
    return translation;
}

std::string LocalizationUtils::GameDataTerm(std::string_view dataId, std::string_view suffixKey) {
    std::string term = "GameData.";
    term += dataId;
    term += '.';
    term += suffixKey;
    return term;
}

std::pair<std::string, std::string>
LocalizationUtils::GetDefaultTranslationAndDescription(std::string_view term) {
    const engine::LanguageSource* source = SourceData();
    const engine::TermData* data = source ? source->GetTermData(term) : nullptr;
    // Without a source or the term, both texts are empty.
    if (!data) return {};
    return {data->GetTranslation(0), data->description};
}

engine::Material* LocalizationUtils::GetLocalizedMaterialFromMaterial(engine::Material* material) {
    // Checked before the name is read; a null or destroyed material is handed back as it came.
    if (!engine::IsAlive(material)) return material;
    const std::string path = GetTranslation(material->Name());
    if (path.empty() || !engine::Resources::Exists(path)) return material;
    engine::Material* localized = engine::Resources::Load<engine::Material>(path);
    return localized ? localized : material;
}

} // namespace services
