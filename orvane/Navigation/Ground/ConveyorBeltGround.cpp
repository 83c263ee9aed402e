/*
 * Pushes a navigator by means of a routine that lives as long as the contact. Entering a belt
 * starts Push, which adds to the navigator's velocity once per frame, and leaving kills it through
 * the stored handle. Push also ends by itself once the belt is destroyed or disabled.
 */
#include "orvane/Navigation/Ground/ConveyorBeltGround.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routines.h"
#include "orvane/Navigation/Navigator.h"

namespace orvane {

ENGINE_REGISTER_TYPE(ConveyorBeltGround)

namespace {

engine::Routine Push(engine::Ref<ConveyorBeltGround> belt, engine::Ref<Navigator> navigator) {
    for (;;) {
        // Both Refs are resolved again after each yield, because either object may be destroyed
        // between frames.
        ConveyorBeltGround* live = belt.Get();
        if (!live || !live->Enabled()) co_return;
        // Added to the current velocity so that other contributions survive. The belt's rotation
        // takes its velocity to world space: a belt turned half round pushes its default (0, 0, 1)
        // along world -Z.
        if (Navigator* n = navigator.Get())
            n->SetVelocity(n->Velocity() + live->transform()->Rotation() * live->BeltVelocity());
        co_yield engine::Routines::NextFrame();
    }
}

} // namespace

void ConveyorBeltGround::DeclareFields(engine::FieldSet<ConveyorBeltGround>& fields) {
    fields.Add("_velocity", &ConveyorBeltGround::_velocity);
}

ConveyorBeltGround::Handler::Handler(engine::SceneObject* sceneObject) {
    _navigator = sceneObject->GetComponent<Navigator>();
    _isValid = _navigator.Get() != nullptr;
}

void ConveyorBeltGround::Handler::OnEnter(ConveyorBeltGround* belt) {
    if (!_isValid) return;
    _routineHandle =
        engine::Routines::Run(Push(belt, _navigator), engine::RoutinePhase::Update, belt->sceneObject());
}

void ConveyorBeltGround::Handler::OnExit(ConveyorBeltGround* belt) {
    (void)belt;
    engine::Routines::Kill(_routineHandle);
}

std::unique_ptr<IGroundBehaviourHandler<>>
ConveyorBeltGround::CreateHandler(engine::SceneObject* sceneObject) {
    return std::make_unique<Handler>(sceneObject);
}

} // namespace orvane
