/*
 * Creates, loads, switches and unloads scenes, working on the scene lists, active scene and events
 * in the current engine state. One list owns the scene records and a second holds the loaded ones,
 * so unloading a scene destroys its roots but keeps its record. The async forms queue work that
 * calls the plain ones later. The state is updated before each event is raised.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/ContentLoader.h"
#include "engine/core/CoreAccess.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineState.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {

// Owned through a pointer, so the record's address holds when the list grows. Callers mark it
// loaded.
Scene* NewScene(std::string name, std::string path) {
    auto& scenes = CurrentState().scenes;
    scenes.all.push_back(std::make_unique<Scene>(scenes.nextHandle++, std::move(name), std::move(path)));
    return scenes.all.back().get();
}

std::string ScenePath(std::string_view name) {
    return "Scenes/" + std::string(name);
}

void DestroyRoots(Scene* scene) {
    // A copy, because destroying a root can change the scene's own list during the walk.
    std::vector<SceneObject*> roots = scene->GetRootObjects();
    for (SceneObject* root : roots)
        Lifecycle::DestroyNow(root);
}

// Roots are destroyed while the scene still counts as loaded. If it was active, the first scene
// left takes over, or null when none is left, and activeSceneChanged is raised before
// sceneUnloaded.
void Unload(Scene* scene) {
    auto& scenes = CurrentState().scenes;
    DestroyRoots(scene);
    CoreAccess::SetLoaded(*scene, false);
    std::erase(scenes.loaded, scene);
    if (scenes.active == scene) {
        Scene* previous = scene;
        scenes.active = scenes.loaded.empty() ? nullptr : scenes.loaded.front();
        scenes.activeSceneChanged.Invoke(previous, scenes.active);
    }
    scenes.sceneUnloaded.Invoke(scene);
}

} // namespace

// The engine starts with one empty scene so that objects can be made before any load.
Scene* SceneManager::CreateScene(std::string name) {
    auto& scenes = CurrentState().scenes;
    Scene* scene = NewScene(std::move(name), {});
    CoreAccess::SetLoaded(*scene, true);
    scenes.loaded.push_back(scene);
    if (!scenes.active) scenes.active = scene;
    return scene;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    std::string error;
    auto file = Resources::ResolveFile(ScenePath(name), &error);
    if (file.empty())
        throw ContentException("Scene \"" + std::string(name) + "\" cannot be loaded: " + error);
    auto& state = CurrentState();
    std::string display = ContentLoader::DisplayName(file);

    // Built before anything is unloaded, so a broken scene leaves the running ones as they are.
    Json root = ContentLoader::ParseFile(file, display);
    std::vector<SceneObject*> roots = ContentLoader::BuildScene(root, display);

    if (mode == LoadSceneMode::Single) {
        // A copy, since Unload erases from the list. With A and B loaded and A active, the active
        // scene goes from A to B, from B to null and later from null to the new scene, raising
        // activeSceneChanged three times.
        std::vector<Scene*> loaded = state.scenes.loaded;
        for (Scene* scene : loaded)
            Unload(scene);
    }
    Scene* scene = NewScene(std::string(name), ScenePath(name));
    CoreAccess::SetLoaded(*scene, true);
    state.scenes.loaded.push_back(scene);
    // All roots join the scene before the first is refreshed further down, so whatever a refresh
    // runs can find the others in place.
    for (SceneObject* object : roots) {
        CoreAccess::Roots(*scene).push_back(object);
        CoreAccess::SetSceneOfSubtree(object, scene);
    }
    if (mode == LoadSceneMode::Single || !state.scenes.active) {
        Scene* previous = state.scenes.active;
        state.scenes.active = scene;
        state.scenes.activeSceneChanged.Invoke(previous, scene);
    }
    state.time.levelLoadTime = state.time.time;
    // A root may be destroyed while an earlier one is refreshed, hence the check on each.
    for (SceneObject* object : roots)
        if (IsAlive(object)) Lifecycle::RefreshActive(object);
    state.scenes.sceneLoaded.Invoke(scene, mode);
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!SceneExists(name)) {
        Debug::LogError("Scene \"" + std::string(name) + "\" cannot be loaded: no " + ScenePath(name) +
                        ".json in the content folder");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // The file was found above, but the load can still fail when it runs. The exception is logged
    // here instead of reaching the code that runs the queue.
    operation->_work = [key = std::string(name), mode] {
        try {
            LoadScene(key, mode);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    };
    CurrentState().pendingOperations.push_back(operation);
    return operation;
}

bool SceneManager::UnloadScene(Scene* scene) {
    auto& scenes = CurrentState().scenes;
    if (!scene || !scene->IsLoaded() || scene == scenes.dontDestroyOnLoad) return false;
    // At least one scene must stay in the loaded list. LoadScene in Single mode is not held to
    // this, as it calls Unload directly.
    if (scenes.loaded.size() <= 1) {
        Debug::LogWarning("The last loaded scene cannot be unloaded.");
        return false;
    }
    Unload(scene);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto operation = std::make_shared<AsyncOperation>();
    int handle = scene ? scene->Handle() : 0;
    // The handle is looked up when the work runs, and UnloadScene repeats its checks then, so a
    // scene unloaded in the meantime is left alone.
    operation->_work = [handle] {
        for (auto& s : CurrentState().scenes.all)
            if (s->Handle() == handle) UnloadScene(s.get());
    };
    CurrentState().pendingOperations.push_back(operation);
    return operation;
}

Scene* SceneManager::GetActiveScene() {
    return CurrentState().scenes.active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    auto& scenes = CurrentState().scenes;
    if (!scene || !scene->IsLoaded() || scene == scenes.dontDestroyOnLoad) return false;
    if (scenes.active != scene) {
        Scene* previous = scenes.active;
        scenes.active = scene;
        scenes.activeSceneChanged.Invoke(previous, scene);
    }
    return true;
}

int SceneManager::SceneCount() {
    return int(CurrentState().scenes.loaded.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& loaded = CurrentState().scenes.loaded;
    if (index < 0 || index >= int(loaded.size())) throw ArgumentOutOfRangeException("index");
    return loaded[std::size_t(index)];
}

// Compares the whole name given at load, such as "Levels/One", and returns the first match in list
// order when two loaded scenes share it.
Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* scene : CurrentState().scenes.loaded)
        if (scene->Name() == name) return scene;
    return nullptr;
}

bool SceneManager::SceneExists(std::string_view name) {
    return !Resources::ResolveFile(ScenePath(name)).empty();
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    auto& scenes = CurrentState().scenes;
    // Made on first use and marked loaded, but not put in the loaded list, so counting, lookup by
    // name and a Single load pass it by.
    if (!scenes.dontDestroyOnLoad) {
        scenes.dontDestroyOnLoad = NewScene("DontDestroyOnLoad", {});
        CoreAccess::SetLoaded(*scenes.dontDestroyOnLoad, true);
    }
    return scenes.dontDestroyOnLoad;
}

Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() {
    return CurrentState().scenes.sceneLoaded;
}
Event<Scene*>& SceneManager::SceneUnloaded() {
    return CurrentState().scenes.sceneUnloaded;
}
Event<Scene*, Scene*>& SceneManager::ActiveSceneChanged() {
    return CurrentState().scenes.activeSceneChanged;
}

} // namespace engine
