#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/physics/ITriggerHandler.h"
#include "orvane/Interaction/IInteractable.h"
#include "orvane/Interaction/IInteractor.h"

#include <vector>

namespace orvane {

class AudioSourcePlus;

// Base of the interactables: owns a trigger volume (the editor-set one, else the collider on its
// own object) whose contacts register and unregister the interactors entering it. The trigger is
// on exactly while the interactable is enabled. Subclasses say whether an interactor can
// interact and what beginning and ending an interaction does; their own Awake, OnEnable,
// OnDisable and OnDestroy run the base's first.
class Interactable : public engine::Behaviour, public IInteractable {
    ENGINE_OBJECT(Interactable, engine::Behaviour)
public:
    // Added at run time on the trigger's object; reports its contacts to the owner.
    class RemoteTriggerListener : public engine::Behaviour, public engine::ITriggerHandler {
        ENGINE_OBJECT(RemoteTriggerListener, engine::Behaviour)
    public:
        RemoteTriggerListener() = default;
        engine::Ref<orvane::Interactable> Interactable;

        void OnTriggerEnter(engine::Collider* other) override;
        void OnTriggerExit(engine::Collider* other) override;
    };

    static void DeclareFields(engine::FieldSet<Interactable>& fields);

    engine::Transform* transform() const override { return Behaviour::transform(); }
    engine::Collider* Trigger() const override { return _trigger.Get(); }
    int Priority() const override { return 0; }
    float MaxAngle() const override { return engine::Mathf::Infinity; }
    // A unit above the interactable.
    engine::Vector3 UITargetPosition() const override;
    engine::Transform* HeadTrackingTarget() const override { return nullptr; }
    bool CanInteract(IInteractor* interactor) override = 0;
    void OnBeginInteract(IInteractor* interactor) override = 0;
    void OnEndInteract(IInteractor* interactor) override = 0;
    // Forgets the interactor, nothing more.
    void OnInteractorDisable(IInteractor* interactor) override;

    // The trigger's centre on the ground plane, at the interactable's own height.
    engine::Vector3 TriggerPosition() const;

    // The sound source on the interactable's object, for subclasses.
    engine::Ref<orvane::AudioSourcePlus> AudioSourcePlus;

protected:
    Interactable() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Tells every interactor inside the trigger that CanInteract may answer otherwise now.
    void NotifyCanInteractChanged();

private:
    void Enter(IInteractor* interactor);
    void Exit(IInteractor* interactor);

    engine::Ref<engine::Collider> _trigger;
    // In order of entry.
    std::vector<engine::Ref<IInteractor>> _enteredInteractors;
    engine::Ref<RemoteTriggerListener> _remoteTriggerListener;
};

} // namespace orvane
