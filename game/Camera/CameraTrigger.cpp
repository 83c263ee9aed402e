/*
 * Counts how many volumes hold the camera target, raising Entered when the count leaves zero and
 * Exited when it returns there. Awake collects the colliders and puts a listener on their objects;
 * the listeners pass physics contacts to ReportEnter and ReportExit, which filter them and adjust
 * the count.
 */
#include "game/Camera/CameraTrigger.h"

#include "engine/core/SceneObject.h"
#include "game/Camera/CameraTargetTransformExtender.h"
#include "game/Utils/Layer.h"
#include "orvane/Extenders/SceneObjectExtender.h"

#include <unordered_set>

namespace game {

ENGINE_REGISTER_TYPE(CameraTrigger)
ENGINE_REGISTER_TYPE(CameraTrigger::TriggerListener)

void CameraTrigger::DeclareFields(engine::FieldSet<CameraTrigger>& fields) {
    fields.Add("_targetTransform", &CameraTrigger::_targetTransform);
}

void CameraTrigger::Awake() {
    const int layer = Layer::CharacterHitEffectTrigger();
    std::unordered_set<const engine::SceneObject*> listened;
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>()) {
        _colliders.emplace_back(collider);
        collider->SetIsTrigger(true);
        collider->sceneObject()->SetLayer(layer);
        // Colliders on the same object share one listener, so the set skips the repeated setup,
        // yet each collider is still stored for enabling and disabling.
        if (listened.insert(collider->sceneObject()).second)
            orvane::SceneObjectExtender::GetOrAddComponent<TriggerListener>(collider->sceneObject())
                ->MainScript = this;
    }
}

void CameraTrigger::OnEnable() {
    for (const auto& collider : _colliders)
        if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
}

void CameraTrigger::OnDisable() {
    if (_triggerEnterCount > 0) {
        // The count is cleared before the exit is raised, so handlers that read it see 0, and any
        // contact exit reported later is ignored instead of raising Exited again.
        _triggerEnterCount = 0;
        OnCameraExit();
    }
    for (const auto& collider : _colliders)
        if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
}

void CameraTrigger::OnCameraEnter() {
    Entered.Invoke();
}

void CameraTrigger::OnCameraExit() {
    Exited.Invoke();
}

void CameraTrigger::ReportEnter(engine::Collider* other) {
    if (!IsActiveAndEnabled() || !CameraTargetTransformExtender::Match(_targetTransform, other)) return;
    // Going from 0 to 1 raises the event; going from 1 to 2, in an overlapping volume, is silent.
    if (_triggerEnterCount++ == 0) OnCameraEnter();
}

void CameraTrigger::ReportExit(engine::Collider* other) {
    // Never below zero: an exit whose entry was not counted (the rig changed in between) is ignored.
    if (_triggerEnterCount == 0 || !IsActiveAndEnabled() ||
        !CameraTargetTransformExtender::Match(_targetTransform, other))
        return;
    // The old value is compared: 2 to 1 is silent, 1 to 0 raises the exit with the count already
    // at 0.
    if (_triggerEnterCount-- == 1) OnCameraExit();
}

void CameraTrigger::TriggerListener::OnTriggerEnter(engine::Collider* other) {
    if (CameraTrigger* trigger = MainScript.Get()) trigger->ReportEnter(other);
}

void CameraTrigger::TriggerListener::OnTriggerExit(engine::Collider* other) {
    if (CameraTrigger* trigger = MainScript.Get()) trigger->ReportExit(other);
}

} // namespace game
