#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class LoadSceneMode { Single, Additive };

// Scenes are content files under "Scenes/" ("Scenes/Main.json" is the scene "Main").
class SceneManager {
public:
    // Loads now. Single mode first unloads every loaded scene but the one kept across loads.
    // Raises ContentException when the scene is missing or its content is malformed.
    static Scene* LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the start of the next frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects; false when it is not loaded or is the last loaded scene.
    static bool UnloadScene(Scene* scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

    // An empty scene, loaded additively.
    static Scene* CreateScene(std::string name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    // Loaded scenes in load order (the scene kept across loads is not counted, as usual).
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    static bool SceneExists(std::string_view name);

    // The scene holding objects marked to survive scene loads; made on first use.
    static Scene* DontDestroyOnLoadScene();

    static Event<Scene*, LoadSceneMode>& SceneLoaded();
    static Event<Scene*>& SceneUnloaded();
    static Event<Scene*, Scene*>& ActiveSceneChanged();
};

} // namespace engine
