/*
 * Runs one engine: it owns the state that the static facades reach through g_current, stores
 * objects, and advances the world frame by frame. The constructor validates settings, publishes
 * itself and opens a first scene, and the destructor unwinds this in reverse, objects before
 * modules before memory. Step moves the clocks, completes queued operations, catches up on fixed
 * steps, then runs hooks and systems phase by phase. Removal is deferred throughout: systems are
 * marked dead and destroyed objects are parked, and the end of the frame clears both.
 */
#include "engine/core/Engine.h"

#include "engine/core/Asset.h"
#include "engine/core/EngineState.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
Engine* g_current = nullptr;
}

// Throws InvalidOperationException through Current() when no engine is running, so callers always
// get a valid reference.
EngineState& CurrentState() {
    return Engine::Current().State();
}

// A variable that is set but empty counts as unset, and with neither usable the folder goes under
// the system's temporary directory.
std::filesystem::path EngineSettings::DefaultDataDir(const std::string& productName) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / productName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / productName;
    return std::filesystem::temp_directory_path() / productName;
}

// ---- Object store --------------------------------------------------------------------------

Object* ObjectStore::Adopt(std::unique_ptr<Object> object) {
    Object* raw = object.get();
    raw->_storeIndex = owned.size();
    owned.push_back(std::move(object));
    return raw;
}

// Constant-time removal: the last object fills the gap and takes over its index. Burying index 1
// of 5 moves the object at 4 into 1 and leaves 4 entries. Ownership passes to the graveyard, so
// the pointer stays valid until that is cleared. An object not found at its recorded index, such
// as one already buried, is left alone.
void ObjectStore::Bury(Object* object) {
    const std::size_t index = object->_storeIndex;
    if (index >= owned.size() || owned[index].get() != object) return;
    graveyard.push_back(std::move(owned[index]));
    if (index + 1 != owned.size()) {
        owned[index] = std::move(owned.back());
        owned[index]->_storeIndex = index;
    }
    owned.pop_back();
}

// ---- Engine --------------------------------------------------------------------------------

Engine::Engine(EngineSettings settings)
    : _settings(std::move(settings)), _state(std::make_unique<EngineState>()) {
    if (g_current) throw InvalidOperationException("Only one engine can run at a time.");
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too.
    // These checks come before g_current is set, so a refused engine does not block the next one.
    if (!(_settings.fixedDeltaTime >= Time::kMinimumFixedDeltaTime) ||
        !std::isfinite(_settings.fixedDeltaTime))
        throw ArgumentOutOfRangeException("fixedDeltaTime", "The fixed step must be at least 0.0001 s.");
    if (!(_settings.maximumDeltaTime > 0) || !std::isfinite(_settings.maximumDeltaTime))
        throw ArgumentOutOfRangeException("maximumDeltaTime", "The maximum delta time must be positive.");
    g_current = this;
    auto& s = *_state;
    s.time.fixedDeltaTime = _settings.fixedDeltaTime;
    s.time.maximumDeltaTime = _settings.maximumDeltaTime;
    s.random.Seed(_settings.seed);
    s.screen.width = _settings.screenWidth;
    s.screen.height = _settings.screenHeight;
    s.screen.dpi = _settings.screenDpi;
    s.screen.refreshRate = _settings.refreshRate;
    s.layerNames[0] = "Default";
    s.layerNames[1] = "TransparentFX";
    s.layerNames[2] = "Ignore Raycast";
    s.layerNames[4] = "Water";
    s.layerNames[5] = "UI";

    std::filesystem::path dataDir =
        _settings.dataDir.empty() ? EngineSettings::DefaultDataDir(_settings.productName) : _settings.dataDir;
    // With the error code passed in, a folder that cannot be created does not throw, and start-up
    // goes on.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    s.application.persistentDataPath = dataDir.string();
    s.application.dataPath =
        _settings.contentDir.empty()
            ? std::string()
            : std::filesystem::absolute(_settings.contentDir, ec).lexically_normal().string();
    s.preferences.file = dataDir / "preferences.json";

    // Must come last: scene code finds its state through the current engine, which is set and
    // filled by now.
    SceneManager::CreateScene("Untitled");
}

Engine::~Engine() {
    auto& s = *_state;
    s.tearingDown = true;
    // Every object goes with its hooks, then the modules, then the memory.
    std::vector<Scene*> scenes = s.scenes.loaded;
    if (s.scenes.dontDestroyOnLoad) scenes.push_back(s.scenes.dontDestroyOnLoad);
    // Works on a copy of the scene list, and of each scene's roots, because destroying objects may
    // change the originals.
    for (Scene* scene : scenes) {
        std::vector<SceneObject*> roots = scene->GetRootObjects();
        for (SceneObject* root : roots)
            Object::DestroyImmediate(root);
    }
    CollectDestroyed();
    std::vector<Object*> remaining;
    for (auto& owned : s.store.owned)
        remaining.push_back(owned.get());
    // Parentless scene objects that no loaded scene listed go first, taking their children along.
    // The second sweep then covers whatever is still owned, such as assets. Both walk snapshots,
    // since burying reorders the owned list, and the graveyard is not emptied until both are done.
    for (Object* object : remaining)
        if (auto* so = dynamic_cast<SceneObject*>(object); so && IsAlive(so) && !so->transform()->Parent())
            Object::DestroyImmediate(so);
    remaining.clear();
    for (auto& owned : s.store.owned)
        remaining.push_back(owned.get());
    for (Object* object : remaining)
        Object::DestroyImmediate(object);
    // Newest first, so a module outlives those made after it. g_current is still set, so module
    // and object destructors can reach the engine.
    while (!_modules.empty())
        _modules.pop_back();
    s.store.graveyard.clear();
    s.store.owned.clear();
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw InvalidOperationException("No engine is running.");
    return *g_current;
}

Engine* Engine::TryCurrent() noexcept {
    return g_current;
}

Engine::SystemId Engine::AddSystem(FramePhase phase, int order, std::function<void()> run) {
    auto& systems = _state->systems;
    SystemId id = _state->nextSystemId++;
    SystemEntry entry{id, phase, order, std::move(run), true};
    // upper_bound inserts after equal entries, so systems with the same phase and order run in the
    // order they were added.
    auto at = std::upper_bound(systems.begin(), systems.end(), entry,
                               [](const SystemEntry& a, const SystemEntry& b) {
                                   return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
                               });
    systems.insert(at, std::move(entry));
    return id;
}

void Engine::RemoveSystem(SystemId id) {
    // Only marks the entry: erasing here would shift the indices under a RunSystems loop in
    // progress.
    for (auto& entry : _state->systems)
        if (entry.id == id) entry.live = false;
}

void Engine::RunSystems(FramePhase phase) {
    auto& systems = _state->systems;
    for (std::size_t i = 0; i < systems.size(); ++i) {
        if (systems[i].phase != phase || !systems[i].live) continue;
        // A copy: a system may add systems while it runs.
        auto run = systems[i].run;
        const SystemId id = systems[i].id;
        Lifecycle::Guard(nullptr, run);
        // Systems added meanwhile may sit before this one now: go on after it, so that none runs
        // twice in a pass (entries are only erased at the end of the frame).
        while (systems[i].id != id)
            ++i;
    }
}

void Engine::RunFixedStep() {
    auto& time = _state->time;
    time.inFixedStep = true;
    Lifecycle::RunFixedUpdates();
    RunSystems(FramePhase::FixedUpdate);
    time.inFixedStep = false;
}

void Engine::Step(float deltaTime) {
    // Negative and NaN times both become 0, so the clocks never run backwards here.
    if (!(deltaTime >= 0)) deltaTime = 0;
    auto& s = *_state;
    auto& time = s.time;
    ++time.frameCount;
    time.unscaledDeltaTime = deltaTime;
    time.unscaledTime += deltaTime;
    time.realtime += deltaTime;
    // Only game time is scaled and capped. At scale 1 and the default cap, a 1 s frame adds 1 s to
    // the unscaled clock but 1/3 s to game time, which is 16 fixed steps of 0.02 s.
    time.deltaTime = std::min(deltaTime * time.timeScale, time.maximumDeltaTime);
    time.time += time.deltaTime;

    // Operations asked for last frame complete now.
    std::vector<std::shared_ptr<AsyncOperation>> operations;
    // Swapped out first, so an operation requested by a completion handler waits for the next
    // frame. The local list also keeps each operation alive while its event is raised.
    operations.swap(s.pendingOperations);
    for (auto& operation : operations) {
        if (operation->_work) Lifecycle::Guard(nullptr, operation->_work);
        operation->_work = nullptr;
        operation->_done = true;
        AsyncOperation* raw = operation.get();
        Lifecycle::Guard(nullptr, [raw] { raw->Completed.Invoke(raw); });
    }
    RunSystems(FramePhase::FrameStart);

    // The accumulator works in game time: a stopped clock runs no fixed step.
    time.fixedAccumulator += time.deltaTime;
    const double step = time.fixedDeltaTime;
    // What is left over carries to the next frame: with 0.02 s steps, frames of 0.05 s run 2
    // steps, then 3. The tiny tolerance keeps rounding from postponing a step that is due.
    while (step > 0 && time.fixedAccumulator + 1e-9 >= step) {
        time.fixedAccumulator -= step;
        time.fixedTime += step;
        time.fixedUnscaledTime += step;
        RunFixedStep();
    }

    RunSystems(FramePhase::Input);
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    RunSystems(FramePhase::Update);
    RunSystems(FramePhase::Animation);
    Lifecycle::RunLateUpdates();
    RunSystems(FramePhase::LateUpdate);
    RunSystems(FramePhase::EndOfFrame);
    CollectDestroyed();
    std::erase_if(s.systems, [](const SystemEntry& e) { return !e.live; });
}

void Engine::StepFrames(int count, float deltaTime) {
    for (int i = 0; i < count; ++i)
        Step(deltaTime);
}

void Engine::CollectDestroyed() {
    auto& store = _state->store;
    // Destroying an object can queue more, so batches are taken until none is left. A reference
    // whose object is already gone yields null and is skipped.
    while (!store.pendingDestroy.empty()) {
        std::vector<Ref<Object>> pending;
        pending.swap(store.pendingDestroy);
        for (auto& ref : pending)
            if (Object* object = ref.Get()) {
                object->_destroyPending = false;
                Lifecycle::DestroyNow(object);
            }
    }
    store.graveyard.clear();
}

void Engine::SetPaused(bool paused) {
    _state->application.paused = paused;
    Lifecycle::RunPause(paused);
    if (paused) _state->preferences.Save();
}

void Engine::SetFocused(bool focused) {
    _state->application.focused = focused;
    Lifecycle::RunFocus(focused);
    _state->application.focusChanged.Invoke(focused);
}

void Engine::Quit() {
    if (_quit) return;
    // Set before the hooks run, so a hook that calls Quit again returns at once.
    _quit = true;
    Lifecycle::RunQuit();
    _state->application.quitting.Invoke();
    _state->preferences.Save();
}

} // namespace engine
