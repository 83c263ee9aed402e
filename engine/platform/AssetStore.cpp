/*
 * Checks each call against the content folder at once, and leaves the work to a pass at frame
 * start. Request logs the call and queues a valid one; RunPending sorts out what may run now and
 * passes it to Run, which loads, instantiates or opens the scene and writes result and status into
 * the request. WaitForCompletion takes the same route early, for a caller that can't wait for the
 * frame. Instances made here are tracked in _instances until ReleaseInstance takes them out or
 * they are destroyed.
 */
#include "engine/platform/AssetStore.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::string_view ScenePrefix = "Scenes/";

bool IsSceneObject(Object* object) {
    return dynamic_cast<SceneObject*>(object) != nullptr;
}

} // namespace

void Codec<AssetReference>::Read(const Json& j, AssetReference& v, ReadContext& c) {
    if (j.is_null()) {
        v.path.clear();
        return;
    }
    if (!j.is_string()) c.Fail("expected a content path or null");
    const std::string& path = j.get_ref<const std::string&>();
    std::string error;
    // An empty string passes and means no reference, just as null does, and Write turns it back
    // into null.
    if (!path.empty() && Resources::ResolveFile(path, &error).empty())
        c.Fail(error.empty() ? "nothing in the content folder has the path \"" + path + "\"" : error);
    v.path = path;
}

Object* AssetStoreRequest::WaitForCompletion() {
    if (!IsDone()) {
        // Taken out of the queue first, so RunPending won't run it again. The queue's shared_ptr
        // goes with it, so the caller must hold its own.
        auto& pending = AssetStore::Current()._pending;
        std::erase_if(pending, [this](const auto& request) { return request.get() == this; });
        AssetStore::Current().Run(*this);
    }
    // Content errors come back to the waiting caller as exceptions; other failures are left for it
    // to read from the request.
    if (_contentError) throw ContentException(_error);
    return Result();
}

AssetStore::AssetStore(Engine& engine) : _engine(engine) {
    _system = engine.AddSystem(FramePhase::FrameStart, 0, [this] { RunPending(); });
}

AssetStore::~AssetStore() {
    _engine.RemoveSystem(_system);
}

std::shared_ptr<AssetStoreRequest> AssetStore::Request(AssetStoreRequest::Kind kind,
                                                       const AssetReference& reference, std::string call) {
    AssetStore& store = Current();
    // Logged before the checks, so refused calls appear in the list too.
    store._calls.push_back(std::move(call));
    auto request = std::make_shared<AssetStoreRequest>();
    request->_kind = kind;
    request->_path = reference.path;
    std::string error;
    const bool sceneOk = kind != AssetStoreRequest::Kind::Scene ||
                         std::string_view(reference.path).substr(0, ScenePrefix.size()) == ScenePrefix;
    // The tests run in this order, so ResolveFile sees only a non-empty path with a fitting
    // prefix, and error stays empty when an earlier test fails.
    if (!reference.RuntimeKeyIsValid() || !sceneOk ||
        Resources::ResolveFile(reference.path, &error).empty()) {
        request->_valid = false;
        request->_status = AssetStoreRequest::Status::Failed;
        request->_error = "Invalid asset store key '" + reference.path + "': " +
                          (!sceneOk        ? std::string("a scene's path starts with \"Scenes/\"")
                           : error.empty() ? std::string("no content has that path")
                                           : error);
        Debug::LogError(request->_error);
        // Already failed and never queued, yet not null, so the callers can go on to fill in its
        // fields.
        return request;
    }
    store._pending.push_back(request);
    return request;
}

std::shared_ptr<AssetStoreRequest> AssetStore::LoadAssetAsync(const AssetReference& reference) {
    return Request(AssetStoreRequest::Kind::Load, reference, "LoadAssetAsync(" + reference.path + ")");
}

std::shared_ptr<AssetStoreRequest> AssetStore::InstantiateAsync(const AssetReference& reference,
                                                                const InstantiateParams& params) {
    auto request =
        Request(AssetStoreRequest::Kind::Instantiate, reference, "InstantiateAsync(" + reference.path + ")");
    // Setting this after queueing is in time, since Request only queues and Run comes later.
    request->_params = params;
    return request;
}

std::shared_ptr<AssetStoreRequest> AssetStore::LoadSceneAsync(const AssetReference& reference,
                                                              LoadSceneMode mode, bool activateOnLoad,
                                                              int priority) {
    auto request = Request(
        AssetStoreRequest::Kind::Scene, reference,
        "LoadSceneAsync(" + reference.path + ", " + (mode == LoadSceneMode::Single ? "Single" : "Additive") +
            ", " + (activateOnLoad ? "activate" : "hold") + ", " + std::to_string(priority) + ")");
    request->_mode = mode;
    request->_allowSceneActivation = activateOnLoad;
    request->_priority = priority;
    return request;
}

bool AssetStore::IsInstance(const SceneObject* instance) {
    if (!instance) return false;
    auto& instances = Current()._instances;
    return std::any_of(instances.begin(), instances.end(),
                       [&](const auto& ref) { return ref.Get() == instance; });
}

bool AssetStore::ReleaseInstance(SceneObject* instance) {
    AssetStore& store = Current();
    if (!instance) return false;
    auto it = std::find_if(store._instances.begin(), store._instances.end(),
                           [&](const auto& ref) { return ref.Get() == instance; });
    if (it != store._instances.end()) {
        // Forgotten at once, so a second release of it finds no entry.
        store._instances.erase(it);
    } else if (store._instantiating && !instance->IsTemplate() && IsAlive(instance)) {
        // During a creation the new object is not listed yet; the note keeps Run from listing it
        // once the creation returns.
        store._releasedWhileCreated.emplace_back(instance);
    } else {
        return false;
    }
    store._calls.push_back("ReleaseInstance(" + instance->Name() + ")");
    Object::Destroy(instance);
    return true;
}

void AssetStore::RunPending() {
    std::vector<std::shared_ptr<AssetStoreRequest>> ready;
    std::vector<std::shared_ptr<AssetStoreRequest>> held;
    // Held scenes stay queued until their activation flag is set; the other kinds are ready
    // regardless of it.
    for (auto& request : _pending)
        (request->_kind == AssetStoreRequest::Kind::Scene && !request->_allowSceneActivation ? held : ready)
            .push_back(std::move(request));
    // Replaced before anything runs, so requests made while the ready ones run wait for the next
    // pass.
    _pending = std::move(held);
    // Higher priority first, and equal ones in request order: priorities 0, 5, 0 run as second,
    // first, third.
    std::stable_sort(ready.begin(), ready.end(),
                     [](const auto& a, const auto& b) { return a->_priority > b->_priority; });
    for (auto& request : ready)
        // One of them may have finished an earlier one's request by waiting for it.
        if (!request->IsDone()) Run(*request);
}

void AssetStore::Run(AssetStoreRequest& request) {
    // Drops entries for instances that were destroyed without ReleaseInstance.
    std::erase_if(_instances, [](const auto& ref) { return !ref; });
    try {
        switch (request._kind) {
        case AssetStoreRequest::Kind::Load:
            request._result = Resources::LoadOrThrow(request._path, IsSceneObject);
            break;
        case AssetStoreRequest::Kind::Instantiate: {
            Object* original = Resources::LoadOrThrow(request._path, IsSceneObject);
            // The instance's creation hooks may make instances of their own: those leave the
            // releases noted for this one in place.
            const bool outer = _instantiating;
            // Lets ReleaseInstance accept objects that this creation has not returned yet.
            _instantiating = true;
            SceneObject* instance = nullptr;
            try {
                instance = dynamic_cast<SceneObject*>(Object::InstantiateObject(original, request._params));
            } catch (...) {
                _instantiating = outer;
                if (!outer) _releasedWhileCreated.clear();
                throw;
            }
            _instantiating = outer;
            const bool released = std::any_of(_releasedWhileCreated.begin(), _releasedWhileCreated.end(),
                                              [&](const auto& ref) { return ref.Get() == instance; });
            if (!outer) _releasedWhileCreated.clear();
            // A released one still becomes the request's result, though IsInstance does not know
            // it.
            if (!released) _instances.emplace_back(instance);
            request._result = instance;
            break;
        }
        case AssetStoreRequest::Kind::Scene:
            // Request made sure of the prefix, so "Scenes/Main" loads as "Main".
            request._scene = SceneManager::LoadScene(request._path.substr(ScenePrefix.size()), request._mode);
            break;
        }
        request._status = AssetStoreRequest::Status::Succeeded;
    } catch (const ContentException& e) {
        request._status = AssetStoreRequest::Status::Failed;
        request._error = e.what();
        request._contentError = true;
        // Only the first scene content error is kept; later ones don't replace it.
        if (request._kind == AssetStoreRequest::Kind::Scene && !_sceneContentError)
            _sceneContentError = e.what();
        Debug::LogError(e.what());
    } catch (const std::exception& e) {
        // Other standard exceptions also end here, so one failed request doesn't stop the rest of
        // the pass.
        request._status = AssetStoreRequest::Status::Failed;
        request._error = e.what();
        Debug::LogException(e);
    }
}

} // namespace engine
