#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/routines/Routine.h"
#include "engine/ui/PersistentEvent.h"

namespace orvane {

// Runs its action a delay (game time) after being started, one delay at a time; by default it
// starts whenever it is enabled.
class DelayAction : public engine::Behaviour {
    ENGINE_OBJECT(DelayAction, engine::Behaviour)
public:
    DelayAction() = default;
    static void DeclareFields(engine::FieldSet<DelayAction>& fields);

    bool AutoPlay = true;
    float Delay = 1.f;
    // The calls set in content, then code listeners, run when the delay is over.
    engine::PersistentEvent<> Action;

    bool IsRunning() const { return _isRunning; }

    void StartDelay() { StartDelay(Delay); }
    // Ignored while a delay is pending, including from a listener of the action itself.
    void StartDelay(float delay);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DelayRoutine(float delay);

    bool _isRunning = false;
};

} // namespace orvane
