#pragma once

// The engine's inner state, shared by the core's sources. Not for use outside engine/core.

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Rect.h"

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Behaviour;
class TextAsset;

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedUnscaledTime = 0;
    double realtime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    double fixedAccumulator = 0;
    double levelLoadTime = 0;
    int frameCount = 0;
    bool inFixedStep = false;
};

struct RandomState {
    std::array<std::uint32_t, 4> s{};
    std::deque<double> script;
    bool recording = false;
    std::vector<Random::Draw> draws;

    void Seed(std::uint32_t seed);
    std::uint32_t Next();
};

struct ApplicationState {
    std::string persistentDataPath;
    std::string dataPath;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    int exitCode = 0;
    int targetFrameRate = -1;
    std::vector<std::string> openedUrls;
    Event<const std::string&, const std::string&, LogType> logMessageReceived;
    Event<> quitting;
    Event<bool> focusChanged;
    int logDepth = 0;
    std::vector<DebugLine> debugLines;
    std::string systemCopyBuffer;
};

struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 440;
    int refreshRate = 60;
    bool fullScreen = true;
    Rect safeArea;
    bool safeAreaSet = false;
};

struct PreferencesState {
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value, std::less<>> values;
    std::filesystem::path file;
    bool loaded = false;

    // Read on first use, so that what loading reports reaches the log's listeners.
    void EnsureLoaded() {
        if (!loaded) Load();
    }
    void Load();
    void Save() const;
};

// Owns every scene object and asset. Destroyed objects wait in the graveyard until the end of
// the frame, so code still running inside them (a hook destroying its own object) is safe.
struct ObjectStore {
    // In adoption order but for the gaps that burials fill from the back; each object knows its
    // place, so adopting and burying cost no lookup.
    std::vector<std::unique_ptr<Object>> owned;
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<Ref<Object>> pendingDestroy;

    Object* Adopt(std::unique_ptr<Object> object);
    void Bury(Object* object);
};

// The behaviours visited by each per-frame and application hook, in creation order, and the
// behaviours waiting for Start.
struct HookLists {
    // The per-frame lists keep whether each behaviour runs next to it, so a frame walks
    // contiguous memory and touches a behaviour only to call it.
    struct Entry {
        Behaviour* behaviour;
        bool runnable;
    };
    std::vector<Entry> update, lateUpdate, fixedUpdate;
    std::vector<Behaviour*> pause, focus, quit;
    std::vector<Ref<Behaviour>> startQueue;
    int iterating = 0;
    std::size_t holes = 0;

    void Add(Behaviour* behaviour, unsigned mask);
    void Remove(Behaviour* behaviour, unsigned mask);
    // Runnable: started, and enabled on an object active in the hierarchy.
    void SetRunnable(Behaviour* behaviour, bool runnable);
    void CompactIfIdle();
};

struct SceneState {
    std::vector<std::unique_ptr<Scene>> all;
    std::vector<Scene*> loaded; // load order, without the scene kept across loads
    Scene* active = nullptr;
    Scene* dontDestroyOnLoad = nullptr;
    int nextHandle = 1;
    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;
    Event<Scene*, Scene*> activeSceneChanged;
};

struct ResourceState {
    std::unordered_map<std::string, Object*> assets; // parsed content by normalised path
    std::unordered_map<std::string, TextAsset*> texts;
    std::vector<std::string> loading; // paths being parsed now, to refuse cycles
};

struct SystemEntry {
    Engine::SystemId id;
    FramePhase phase;
    int order;
    std::function<void()> run;
    bool live;
};

struct EngineState {
    TimeState time;
    RandomState random;
    ApplicationState application;
    ScreenState screen;
    PreferencesState preferences;
    ObjectStore store;
    HookLists hooks;
    SceneState scenes;
    ResourceState resources;
    std::vector<std::shared_ptr<AsyncOperation>> pendingOperations;
    std::vector<SystemEntry> systems;
    Engine::SystemId nextSystemId = 1;
    std::array<std::string, 32> layerNames;
    bool tearingDown = false;
};

EngineState& CurrentState();

} // namespace engine
