/*
 * Turns content paths into engine objects and keeps what it built in the current engine state.
 * LoadOrThrow resolves the path to a file, looks in the text or asset cache, builds on a miss and
 * lets Pick choose the object that fits the request. Load wraps it and logs path failures, while
 * LoadAsync queues a Load for later. Texts and assets have separate caches, so one file can be
 * held in both forms.
 */
#include "engine/core/Resources.h"

#include "engine/core/Asset.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A resource path is relative, uses "/" and never steps out of the content folder.
bool CheckPath(std::string_view path, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "Resource path \"" + std::string(path) + "\" " + why;
        return false;
    };
    if (path.empty()) return fail("is empty");
    if (path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return fail("must be relative to the content folder and use \"/\"");
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "a/" the second pass starts
    // at 2, equal to the size, and finds an empty segment.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string_view segment = path.substr(start, end == std::string_view::npos ? end : end - start);
        if (segment.empty() || segment == "." || segment == "..")
            return fail("escapes the content folder or has an empty part");
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// Drops one known extension so that "Prefabs/Bullet" and "Prefabs/Bullet.json" share a cache
// entry. A key that is only an extension is kept whole.
std::string CacheKey(std::string_view path) {
    std::string key(path);
    for (const char* extension : {".json", ".txt"}) {
        std::string_view ext(extension);
        if (key.size() > ext.size() && key.compare(key.size() - ext.size(), ext.size(), ext) == 0) {
            key.resize(key.size() - ext.size());
            break;
        }
    }
    return key;
}

bool IsText(const TypeInfo* requested) {
    return requested && requested->IsA(TextAsset::StaticType());
}

} // namespace

fs::path Resources::ResolveFile(std::string_view path, std::string* error) {
    if (!CheckPath(path, error)) return {};
    const fs::path root = CurrentState().application.dataPath;
    std::error_code ec;
    fs::path canonicalRoot = fs::weakly_canonical(root, ec);
    // The order decides which file wins. The path exactly as written comes last, which is how one
    // that already carries its extension is found.
    std::vector<fs::path> candidates = {root / (std::string(path) + ".json"),
                                        root / (std::string(path) + ".txt"), root / std::string(path)};
    for (const fs::path& candidate : candidates) {
        if (!fs::is_regular_file(candidate, ec)) continue;
        // A link inside the content folder must not lead out of it either.
        fs::path resolved = fs::weakly_canonical(candidate, ec);
        // Compares whole path elements, not characters, so a root of /game/data does not accept
        // /game/data2/x. Every element of the root must be matched.
        auto [rootEnd, unused] =
            std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), resolved.begin(), resolved.end());
        (void)unused;
        if (ec || rootEnd != canonicalRoot.end()) {
            if (error) *error = "Resource path \"" + std::string(path) + "\" leads out of the content folder";
            return {};
        }
        return candidate;
    }
    if (error) *error = "No resource at \"" + std::string(path) + "\"";
    return {};
}

bool Resources::Exists(std::string_view path) {
    return !ResolveFile(path).empty();
}

// Tries the asset, then a template's root, then the root's components by index, and returns the
// first accepted. Children of the root are not searched.
Object* Resources::Pick(Object* asset, const Accepts& accepts) {
    if (!IsAlive(asset)) return nullptr;
    if (accepts(asset)) return asset;
    if (auto* objectTemplate = dynamic_cast<ObjectTemplate*>(asset)) {
        SceneObject* root = objectTemplate->Root();
        if (!IsAlive(root)) return nullptr;
        if (accepts(root)) return root;
        for (std::size_t i = 0; i < root->ComponentCount(); ++i)
            if (accepts(root->GetComponentAt(i))) return root->GetComponentAt(i);
    }
    return nullptr;
}

Object* Resources::LoadOrThrow(std::string_view path, const Accepts& accepts, const TypeInfo* requested) {
    std::string error;
    // Resolving comes before the cache lookup, so a cached resource whose file has since gone is
    // still reported as missing.
    fs::path file = ResolveFile(path, &error);
    if (file.empty()) throw ContentException(error);
    auto& state = CurrentState().resources;
    std::string key = CacheKey(path);

    if (IsText(requested)) {
        if (auto it = state.texts.find(key); it != state.texts.end()) return Pick(it->second, accepts);
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto* asset = Asset::Create<TextAsset>(fs::path(key).filename().string());
        asset->SetText(std::move(text));
        asset->_resourcePath = key;
        state.texts[key] = asset;
        return Pick(asset, accepts);
    }

    // The cache is asked before the loading list, because the callback given to BuildAsset can
    // store the object before its build ends. A reference back to it then gets that object; with
    // nothing stored yet it is an error.
    if (auto it = state.assets.find(key); it != state.assets.end()) return Pick(it->second, accepts);
    if (std::find(state.loading.begin(), state.loading.end(), key) != state.loading.end())
        throw ContentException("\"" + key + "\" refers back to itself while it is being loaded");
    if (file.extension() != ".json") return nullptr;

    std::string display = ContentLoader::DisplayName(file);
    Json root = ContentLoader::ParseFile(file, display);
    if (ContentLoader::KindOf(root) == ContentLoader::Kind::Plain) return nullptr;
    if (ContentLoader::KindOf(root) == ContentLoader::Kind::Scene)
        throw ContentException(display + ": a scene is loaded with SceneManager, not as a resource");
    state.loading.push_back(key);
    try {
        Object* asset =
            ContentLoader::BuildAsset(root, display, key, [&](Object* o) { state.assets[key] = o; });
        std::erase(state.loading, key);
        return Pick(asset, accepts);
    } catch (...) {
        // The cache entry goes as well as the loading mark, so a later request builds again
        // instead of getting an object whose build failed.
        std::erase(state.loading, key);
        state.assets.erase(key);
        throw;
    }
}

Object* Resources::Load(std::string_view path, const Accepts& accepts, const TypeInfo* requested) {
    try {
        Object* found = LoadOrThrow(path, accepts, requested);
        if (!found)
            Debug::LogError("The resource \"" + std::string(path) + "\" is not of the requested kind");
        return found;
    } catch (const ContentException& e) {
        // The two prefixes tested below must match the wording in CheckPath and ResolveFile;
        // changing a message there would turn a logged null into an exception.
        std::string message = e.what();
        // A missing or refused path is an expected failure; broken content is raised.
        if (message.rfind("No resource at", 0) == 0 || message.rfind("Resource path", 0) == 0) {
            Debug::LogError(message);
            return nullptr;
        }
        throw;
    }
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, const Accepts& accepts,
                                                      const TypeInfo* requested) {
    auto request = std::make_shared<ResourceRequest>();
    std::weak_ptr<ResourceRequest> weak = request;
    // The request stores this closure, so a shared pointer in it would form a cycle. The path is
    // copied because the caller's view may be gone when the work runs.
    request->_work = [weak, key = std::string(path), accepts, requested] {
        auto self = weak.lock();
        Object* loaded = Load(key, accepts, requested);
        if (self) self->_asset = loaded;
    };
    CurrentState().pendingOperations.push_back(request);
    return request;
}

} // namespace engine
