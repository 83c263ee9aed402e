#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

#include <vector>

namespace engine {
class Collider;
}

namespace orvane {

class Navigator;

// Base of a component that lets navigators cross between two points of the navigation mesh that
// the mesh itself does not connect. It sits with the engine's OffMeshLink, whose start and end
// objects carry trigger colliders. A navigator that walks into either trigger is checked every
// 0.5 s while inside: when its path goes through the link (its next two corners lie within its
// radius of this end and of the other, height counting a tenth) or its navigation agent is
// crossing this very link, the link takes it over: stops it, runs the subclass's crossing
// routine (after the frame's updates), then sends it on with path finding to the target it had.
// A crossing that is cancelled (TryCancelCurrentOffMeshLink, a path-finding move, the navigator
// disabled or gone) or that fails puts the navigator at the far end instead. While crossing, the
// navigator names the link as its CurrentOffMeshLink.
class NavigationOffMeshLink : public engine::Behaviour {
    ENGINE_OBJECT(NavigationOffMeshLink, engine::Behaviour)
public:
    // Added by the link to each of its ends; watches the navigators in that end's trigger.
    class TriggerListenerInternal : public engine::Behaviour, public engine::ITriggerHandler {
        ENGINE_OBJECT(TriggerListenerInternal, engine::Behaviour)
    public:
        TriggerListenerInternal() = default;

        NavigationOffMeshLink* MainScript() const { return _mainScript.Get(); }
        void SetMainScript(NavigationOffMeshLink* link) { _mainScript = link; }
        // The start end enters at the start and leaves at the end; the other the other way.
        void SetIsStart(bool isStart);
        engine::Transform* EntryTransform() const { return _entryTransform.Get(); }
        engine::Transform* ExitTransform() const { return _exitTransform.Get(); }

        void OnTriggerEnter(engine::Collider* other) override;
        void OnTriggerExit(engine::Collider* other) override;

    private:
        bool Contains(const engine::Collider* collider) const;
        static engine::Routine EntryCheck(engine::Ref<TriggerListenerInternal> listener,
                                          engine::Ref<engine::Collider> collider);

        engine::Ref<NavigationOffMeshLink> _mainScript;
        engine::Ref<engine::Transform> _entryTransform;
        engine::Ref<engine::Transform> _exitTransform;
        std::vector<engine::Ref<engine::Collider>> _entererdNavigatorColliders;
    };

    // Whether the navigator may cross now; true unless a subclass says otherwise.
    virtual bool CanEnter(Navigator* navigator) {
        (void)navigator;
        return true;
    }
    // The crossing routine, from the entry object to the exit object.
    virtual engine::Routine OnLinkEnteredCoroutine(Navigator* navigator, engine::Transform* entryTransform,
                                                   engine::Transform* exitTransform) = 0;
    // Called once when a crossing ends, normally or not, and for each crossing navigator when
    // the link is disabled.
    virtual void OnLinkExited(Navigator* navigator, engine::Transform* entryTransform,
                              engine::Transform* exitTransform) = 0;

    engine::OffMeshLink* Link() const { return _link.Get(); }
    engine::Transform* StartTransform() const { return _startTransform.Get(); }
    engine::Transform* EndTransform() const { return _endTransform.Get(); }
    // Whether the navigator is crossing this link now.
    bool IsCrossing(const Navigator* navigator) const;

protected:
    NavigationOffMeshLink() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Crossing {
        engine::Ref<Navigator> navigator;
        engine::Ref<engine::Transform> entry;
        engine::Ref<engine::Transform> exit;
    };

    // Whether the navigator's way goes through this link from `entry` to `exit` now.
    bool PathUsesLink(Navigator* navigator, const engine::Transform* entry,
                      const engine::Transform* exit) const;
    void OnLinkEntered(Navigator* navigator, engine::Transform* entryTransform,
                       engine::Transform* exitTransform);
    void Forget(const Navigator* navigator);
    static engine::Routine CrossingRoutine(engine::Ref<NavigationOffMeshLink> link,
                                           engine::Ref<Navigator> navigator,
                                           engine::Ref<engine::Transform> entry,
                                           engine::Ref<engine::Transform> exit);
    static engine::Routine DisableAutoUpdate(engine::Ref<NavigationOffMeshLink> link);

    engine::Ref<engine::Transform> _startTransform;
    engine::Ref<engine::Transform> _endTransform;
    engine::RoutineHandle _delayedDisableAutoUpdateCoroutineHandle;
    std::vector<Crossing> _enteredNavigators;
    engine::Ref<engine::OffMeshLink> _link;
};

} // namespace orvane
