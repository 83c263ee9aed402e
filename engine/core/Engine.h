#pragma once

#include "engine/core/Application.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Object;
class SceneObject;
struct EngineState;

struct EngineSettings {
    std::filesystem::path contentDir; // where scenes, templates and assets are read from
    std::filesystem::path dataDir;    // the persistent data folder; empty: a per-user default
    std::uint32_t seed = 0;
    std::string version = "1.0.0";
    std::string productName = "Arena";
    std::string companyName = "Orvane";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool developmentBuild = true;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float screenDpi = 440.f;
    int refreshRate = 60;
    float fixedDeltaTime = 0.02f;
    // The most game time one frame advances, whatever its real length: it bounds the fixed
    // steps a slow frame catches up on.
    float maximumDeltaTime = 1.f / 3.f;
    bool echoLog = false; // also print every log message to standard error

    // The per-user data folder: $XDG_DATA_HOME/<product>, else ~/.local/share/<product>.
    static std::filesystem::path DefaultDataDir(const std::string& productName);
};

// The parts of a frame, in order. The engine runs its own hooks first in a phase (fixed
// updates, starts and updates, late updates), then the systems of that phase by their order.
enum class FramePhase {
    FrameStart,  // finished asynchronous loads
    FixedUpdate, // once per fixed step, as the accumulator asks
    Input,
    Update,
    Animation,
    LateUpdate,
    EndOfFrame, // then deferred destruction
};

// Engine facilities outside the core (routines, tweens, input...) live in modules: made on
// first use, they hook into the frame through systems, and go after every object is destroyed.
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

// One running engine: the world of objects and scenes, time, and the frame loop. There is one
// at a time; the static facades (Time, Debug, SceneManager...) reach it.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent() noexcept;

    const EngineSettings& Settings() const { return _settings; }

    // One frame of `deltaTime` real seconds.
    void Step(float deltaTime);
    void StepFrames(int count, float deltaTime);

    // What the host reports of the application.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    // Runs the quit hooks and the Quitting event and saves the preferences; once.
    void Quit();

    using SystemId = std::uint64_t;
    SystemId AddSystem(FramePhase phase, int order, std::function<void()> run);
    void RemoveSystem(SystemId id);

    template <class M>
    M& Module() {
        if (M* found = FindModule<M>()) return *found;
        auto module = std::make_unique<M>(*this);
        M& ref = *module;
        _modules.emplace_back(std::type_index(typeid(M)), std::move(module));
        return ref;
    }
    template <class M>
    M* FindModule() const {
        for (const auto& [type, module] : _modules)
            if (type == std::type_index(typeid(M))) return static_cast<M*>(module.get());
        return nullptr;
    }

    // Raised for each object of a subtree that stops being active in the hierarchy, and for
    // each object (scene object, component or asset) as its destruction begins.
    Event<SceneObject*>& ObjectDeactivated() { return _objectDeactivated; }
    Event<Object*>& ObjectDestroying() { return _objectDestroying; }

    // Carries out pending destructions and frees destroyed objects; the end of every frame
    // does this, tests may call it between frames.
    void CollectDestroyed();

    EngineState& State() { return *_state; }

private:
    void RunSystems(FramePhase phase);
    void RunFixedStep();

    EngineSettings _settings;
    std::unique_ptr<EngineState> _state;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineModule>>> _modules;
    Event<SceneObject*> _objectDeactivated;
    Event<Object*> _objectDestroying;
    bool _quit = false;
};

} // namespace engine
