#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AssetReference.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

// One request to the asset store. A request for a path the content folder does not hold is
// invalid from the start (and done); the others finish at the start of the next frame, or at
// once through WaitForCompletion.
class AssetStoreRequest {
public:
    enum class Status { None, Succeeded, Failed };

    bool IsValid() const { return _valid; }
    bool IsDone() const { return _status != Status::None; }
    Status GetStatus() const { return _status; }
    // The template's root object (a load), the new instance (an instantiation); none for a scene.
    Object* Result() const { return _result.Get(); }
    Scene* SceneResult() const { return _scene; }
    const std::string& Error() const { return _error; }
    int Priority() const { return _priority; }

    // A scene request held back waits, loaded but not in place, until activation is allowed.
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    // Finishes the request now and gives its result. ContentException when the content it names
    // is malformed; none for an invalid request.
    Object* WaitForCompletion();

private:
    friend class AssetStore;
    enum class Kind { Load, Instantiate, Scene };

    Kind _kind = Kind::Load;
    std::string _path;
    InstantiateParams _params;
    LoadSceneMode _mode = LoadSceneMode::Single;
    bool _valid = true;
    bool _allowSceneActivation = true;
    int _priority = 0;
    Status _status = Status::None;
    Ref<Object> _result;
    Scene* _scene = nullptr;
    std::string _error;
    bool _contentError = false;
};

// Stand-in for the asset store: object templates and scenes by reference, loads and
// instantiations that finish on a later frame (or at once when waited for), and the release of
// the instances it made. It keeps every request as a line of text, in order.
class AssetStore final : public EngineModule {
public:
    explicit AssetStore(Engine& engine);
    ~AssetStore() override;

    static AssetStore& Current() { return Engine::Current().Module<AssetStore>(); }

    static std::shared_ptr<AssetStoreRequest> LoadAssetAsync(const AssetReference& reference);
    static std::shared_ptr<AssetStoreRequest> InstantiateAsync(const AssetReference& reference,
                                                               const InstantiateParams& params = {});
    static std::shared_ptr<AssetStoreRequest> LoadSceneAsync(const AssetReference& reference,
                                                             LoadSceneMode mode = LoadSceneMode::Single,
                                                             bool activateOnLoad = true, int priority = 100);

    // Destroys an instance the store made (or is making: its creation hooks may release it) and
    // forgets it; false (and nothing done) for any other object, and for one already released.
    static bool ReleaseInstance(SceneObject* instance);
    static bool IsInstance(const SceneObject* instance);

    // The message of the first content error met while loading a scene, which the host reports as
    // bad content; none while every scene loaded.
    const std::optional<std::string>& SceneContentError() const { return _sceneContentError; }

    // "LoadAssetAsync(Prefabs/Level)", "InstantiateAsync(Prefabs/Level)",
    // "LoadSceneAsync(Scenes/Main, Single, activate, 100)", "ReleaseInstance(Level)".
    const std::vector<std::string>& Calls() const { return _calls; }

private:
    friend class AssetStoreRequest;

    static std::shared_ptr<AssetStoreRequest> Request(AssetStoreRequest::Kind kind,
                                                      const AssetReference& reference, std::string call);
    void RunPending();
    void Run(AssetStoreRequest& request);

    Engine& _engine;
    Engine::SystemId _system = 0;
    std::vector<std::shared_ptr<AssetStoreRequest>> _pending;
    std::vector<Ref<SceneObject>> _instances;
    // An instance's own creation hooks may release it before the instantiation returns.
    bool _instantiating = false;
    std::vector<Ref<SceneObject>> _releasedWhileCreated;
    std::optional<std::string> _sceneContentError;
    std::vector<std::string> _calls;
};

} // namespace engine
