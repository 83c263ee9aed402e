/*
 * Turns a condition or a routine into a wait that the calling routine can yield: the work is
 * started as a routine of its own, and the returned float stands for its end.
 */
#include "orvane/Utils/TimingUtils.h"

#include "engine/core/Time.h"
#include "engine/routines/Routines.h"
#include "orvane/Extenders/RoutineHandleExtender.h"

namespace orvane {

namespace {

engine::Routine Condition(std::function<bool()> evaluatorFunc, float duration) {
    for (;;) {
        if (!evaluatorFunc()) {
            co_yield engine::Routines::NextFrame();
            continue;
        }
        // Written as a negation so that a NaN duration also ends at the first true.
        if (!(duration > 0)) co_return;
        // Each new hold starts from the full duration: with 0.5 and frames of 0.2, left falls to
        // 0.3, 0.1 and -0.1, ending three frames after the first true.
        float left = duration;
        co_yield engine::Routines::NextFrame();
        // Holding: a false condition goes back to waiting within this same step.
        while (evaluatorFunc()) {
            left -= engine::Time::DeltaTime();
            if (left <= 0) co_return;
            co_yield engine::Routines::NextFrame();
        }
    }
}

} // namespace

float TimingUtils::WaitUntilTrue(std::function<bool()> evaluatorFunc, engine::SceneObject* sceneObject,
                                 float duration) {
    engine::RoutineHandle handle = engine::Routines::Run(Condition(std::move(evaluatorFunc), duration),
                                                         engine::RoutinePhase::Update, sceneObject);
    return RoutineHandleExtender::WaitUntilDone(handle);
}

float TimingUtils::WaitUntilDone(engine::Routine routine, engine::SceneObject* sceneObject) {
    engine::RoutinePhase phase = engine::Routines::CurrentPhase();
    engine::RoutineHandle handle = engine::Routines::Run(std::move(routine), phase, sceneObject);
    return engine::Routines::WaitUntilDone(handle);
}

} // namespace orvane
