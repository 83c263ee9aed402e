/*
 * Loads the build information on first request, caches it in a module of the current engine and
 * composes the version strings from it. FullVersion builds on Version, which builds on BuildInfos,
 * so any of them may be called first.
 */
#include "game/VersionInfos.h"

#include "engine/core/Application.h"
#include "engine/core/Asset.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/JsonUtility.h"
#include "engine/ui/Label.h"

#include <optional>

namespace game {

ENGINE_REGISTER_TYPE(VersionInfos)

namespace {

struct BuildInfosCache final : engine::EngineModule {
    explicit BuildInfosCache(engine::Engine&) {}
    std::optional<game::BuildInfos> buildInfos;
    std::string version;
    std::string fullVersion;
};

BuildInfosCache& Cache() {
    return engine::Engine::Current().Module<BuildInfosCache>();
}

} // namespace

void VersionInfos::DeclareFields(engine::FieldSet<VersionInfos>& fields) {
    fields.Add("_text", &VersionInfos::_text);
}

std::filesystem::path VersionInfos::FileFullPath() {
    // BuildInfos reads through Resources and uses this path just for its error message.
    return std::filesystem::path(engine::Application::DataPath()) / (std::string(FileName) + ".json");
}

// The return type is qualified because this method's name hides the type of the same name inside
// the class.
const game::BuildInfos& VersionInfos::BuildInfos() {
    BuildInfosCache& cache = Cache();
    if (!cache.buildInfos) {
        // A missing, unreadable or malformed resource all end in the one handler. It stores a
        // fallback, so later calls neither retry nor log again.
        try {
            if (!engine::Resources::Exists(FileName))
                throw engine::IOException(std::string("no resource \"") + FileName + "\"");
            auto* text = engine::Resources::Load<engine::TextAsset>(FileName);
            if (!text)
                throw engine::IOException(std::string("the resource \"") + FileName + "\" cannot be read");
            // Parsed into a local first, so a failure halfway leaves nothing partial in the cache.
            game::BuildInfos infos;
            engine::JsonUtility::FromJsonOverwrite(text->Text(), infos, FileName);
            cache.buildInfos = std::move(infos);
        } catch (const std::exception& e) {
            engine::Debug::LogError("Error on " + FileFullPath().string() + " read: " + e.what() + "\n");
            cache.buildInfos = game::BuildInfos{{}, "?"};
        }
    }
    return *cache.buildInfos;
}

std::string VersionInfos::Version() {
    BuildInfosCache& cache = Cache();
    if (cache.version.empty()) cache.version = BuildInfos().Version;
    return cache.version;
}

std::string VersionInfos::FullVersion() {
    BuildInfosCache& cache = Cache();
    // Version "1.4" with number "27" gives "1.4.27".
    if (cache.fullVersion.empty()) cache.fullVersion = Version() + "." + BuildInfos().Number;
    return cache.fullVersion;
}

void VersionInfos::Start() {
    if (_text) _text->SetText("v" + FullVersion());
    // Outside debug builds the whole object is switched off, not just the label.
    if (!engine::Debug::IsDebugBuild()) sceneObject()->SetActive(false);
}

} // namespace game
