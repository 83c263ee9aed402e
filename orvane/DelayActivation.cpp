/*
 * Hides a target at creation, then shows it a delay after each enabling. The wait is a separate
 * routine owned by this object's scene object.
 */
#include "orvane/DelayActivation.h"

#include "engine/routines/Routines.h"

namespace orvane {

ENGINE_REGISTER_TYPE(DelayActivation)

void DelayActivation::DeclareFields(engine::FieldSet<DelayActivation>& fields) {
    fields.Add("Delay", &DelayActivation::Delay)
        .Add("Target", &DelayActivation::Target)
        .Add("UpdateSegment", &DelayActivation::UpdateSegment);
}

namespace {

engine::Routine ActivateAfter(engine::Ref<engine::SceneObject> target, float delay) {
    co_yield engine::Routines::WaitForSeconds(delay);
    // Looked up again after the wait, as the target may be gone by then.
    if (engine::SceneObject* object = target.Get()) object->SetActive(true);
}

} // namespace

void DelayActivation::Awake() {
    if (engine::SceneObject* target = Target.Get()) target->SetActive(false);
}

void DelayActivation::OnEnable() {
    engine::SceneObject* target = Target.Get();
    if (!target) return;
    // A zero or negative delay activates within this call, without starting a routine.
    if (Delay <= 0.f) {
        target->SetActive(true);
        return;
    }
    target->SetActive(false);
    engine::Routines::Run(ActivateAfter(Target, Delay), UpdateSegment, sceneObject());
}

} // namespace orvane
