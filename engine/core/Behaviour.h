#pragma once

#include "engine/core/Component.h"

namespace engine {

class Routine;
class RoutineHandle;

// A component with an enabled flag and the lifecycle hooks. The engine calls:
//   Awake       once, when the object is first active in the hierarchy (even when disabled);
//   OnEnable    each time it becomes active and enabled; OnDisable when it stops being so;
//   Start       once, before its first Update, in the frame after it was first enabled;
//   Update, LateUpdate, FixedUpdate   each frame / fixed step while active and enabled;
//   OnDestroy   when destroyed, if Awake ran;
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit   when the host reports them.
// The per-frame and application hooks are visited only for types that override them.
// An exception thrown by a hook is logged and the frame goes on.
class Behaviour : public Component {
    ENGINE_OBJECT(Behaviour, Component)
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Routines of this component (defined with the scheduler, engine/routines; include
    // engine/routines/Routines.h to use them). They run in the Update phase and all end when the
    // component is destroyed or its object deactivated or destroyed; disabling the component does
    // not stop them. Starting one on an inactive object logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class Lifecycle;
    friend class SceneObject;
    friend class Cloner;
    friend class ContentLoader;

    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false; // OnEnable ran more recently than OnDisable
    bool _started = false;
    bool _startQueued = false;
    // Positions in the engine's per-frame hook lists, -1 when not listed.
    int _updateIndex = -1;
    int _lateUpdateIndex = -1;
    int _fixedUpdateIndex = -1;
    int _pauseIndex = -1;
    int _focusIndex = -1;
    int _quitIndex = -1;
    friend struct HookLists;
};

} // namespace engine
