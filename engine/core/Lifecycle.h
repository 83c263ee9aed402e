#pragma once

// The lifecycle algorithms shared by the core's sources. Not for use outside engine/core.

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"

#include <exception>
#include <utility>

namespace engine {

class Asset;
class Component;
class SceneObject;

class Lifecycle {
public:
    // A component was attached: enters the hook lists, and is woken when its object is active.
    static void ComponentAttached(Component* component);

    // Recomputes "active in hierarchy" below `root` and runs the hooks of every change.
    static void RefreshActive(SceneObject* root);

    static void SetEnabled(Behaviour* behaviour, bool enabled);

    static void DestroyNow(Object* object);

    static void RunFixedUpdates();
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunPause(bool paused);
    static void RunFocus(bool focused);
    static void RunQuit();

    // Runs one hook, logging anything it throws.
    template <class F>
    static void Guard(const Object* context, F&& hook) {
        try {
            hook();
        } catch (const std::exception& e) {
            Debug::LogException(e, context);
        } catch (...) {
            Debug::LogException(std::current_exception(), context);
        }
    }

private:
    static void Wake(Behaviour* behaviour);
    static void Enable(Behaviour* behaviour);
    static void Disable(Behaviour* behaviour);
    static void DestroySceneObject(SceneObject* object);
    static void DestroyComponent(Component* component);
    static void DestroyAsset(Asset* asset);
    static void ReleaseComponent(Component* component);
};

} // namespace engine
