#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "game/Camera/CameraTargetTransform.h"

#include <vector>

namespace game {

// Reports when the camera rig's target enters or leaves the trigger volumes below this
// component. The volumes count as one zone: each one holding the target adds 1, so moving from
// one volume into an overlapping one raises no second Entered. Disabling the trigger while the
// target is inside raises Exited once.
class CameraTrigger : public engine::Behaviour {
    ENGINE_OBJECT(CameraTrigger, engine::Behaviour)
public:
    CameraTrigger() = default;
    static void DeclareFields(engine::FieldSet<CameraTrigger>& fields);

    engine::Event<> Entered;
    engine::Event<> Exited;

    // How many of the volumes hold the target now.
    int TriggerEnterCount() const { return _triggerEnterCount; }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }

    // Put at run time on each object that holds volumes of the trigger; reports its contacts.
    class TriggerListener : public engine::Behaviour, public engine::ITriggerHandler {
        ENGINE_OBJECT(TriggerListener, engine::Behaviour)
    public:
        TriggerListener() = default;
        engine::Ref<CameraTrigger> MainScript;

        void OnTriggerEnter(engine::Collider* other) override;
        void OnTriggerExit(engine::Collider* other) override;
    };

protected:
    // Gathers the active colliders below, makes them triggers on the hit-effect trigger layer and
    // listens on their objects.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnCameraEnter();
    virtual void OnCameraExit();

private:
    void ReportEnter(engine::Collider* other);
    void ReportExit(engine::Collider* other);

    CameraTargetTransform _targetTransform = CameraTargetTransform::CameraTarget;
    int _triggerEnterCount = 0;
    std::vector<engine::Ref<engine::Collider>> _colliders;
};

} // namespace game
