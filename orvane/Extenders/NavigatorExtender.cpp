/*
 * Runs a walk followed by a turn as one routine in the Update phase, checking once a frame whether
 * the walk has ended.
 */
#include "orvane/Extenders/NavigatorExtender.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"
#include "orvane/Navigation/Navigator.h"

namespace orvane {

namespace {

engine::Routine MoveAndLookAtRoutine(engine::Ref<Navigator> navigator,
                                     engine::Ref<engine::Transform> target) {
    navigator->MoveTo(target->Position(), true);
    while (navigator->IsMoving())
        co_yield engine::Routines::NextFrame();
    // The target is read again here: the destination was fixed at the start, but the turn uses the
    // target's pose at the end.
    navigator->LookAt(target->Position() + target->Forward(), true);
}

} // namespace

engine::RoutineHandle NavigatorExtender::MoveAndLookAt(Navigator* navigator, engine::Transform* target) {
    return engine::Routines::Run(MoveAndLookAtRoutine(navigator, target), engine::RoutinePhase::Update,
                                 navigator->sceneObject());
}

} // namespace orvane
