#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>

namespace engine {

class Object;

// An operation the engine completes on a later frame (scene and resource loads). It is done
// at the start of the frame after it was asked for, before any fixed step or update.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.f : 0.f; }
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    Event<AsyncOperation*> Completed;

private:
    friend class Engine;
    friend class SceneManager;
    friend class Resources;

    std::function<void()> _work;
    bool _done = false;
    int _priority = 0;
    bool _allowSceneActivation = true;
};

// A resource load; `Asset` is the loaded object (none when nothing was found).
class ResourceRequest : public AsyncOperation {
public:
    Object* Asset() const { return _asset; }

private:
    friend class Resources;
    Object* _asset = nullptr;
};

} // namespace engine
