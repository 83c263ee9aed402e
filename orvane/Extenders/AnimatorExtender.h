#pragma once

#include "engine/routines/CancellationToken.h"
#include "engine/routines/Task.h"

namespace engine {
class Animator;
}

namespace orvane {

// Helpers for the engine's animator.
class AnimatorExtender {
public:
    // While the layer cross-fades, the length of the state it goes to; otherwise the length of
    // its current state; in seconds, as the animator reports them.
    static float GetNextStateLength(engine::Animator* animator, int layerIndex = 0);

    // Waits, in real time, for the state the layer is in (or going to) after two frames to pass
    // once. An animator that does not run on unscaled time is warned about when game time is
    // scaled (the wait is then wrong) or stopped (the state then never ends).
    static engine::Task<void> WaitForStateEndAsync(engine::Animator* animator, int layerIndex = 0);
    // As above; a cancelled token skips the frames still to wait and ends the wait as cancelled.
    static engine::Task<void> WaitForStateEndAsync(engine::Animator* animator,
                                                   engine::CancellationToken cancellationToken,
                                                   int layerIndex = 0);

    // Whether one of the animator's parameters has the name hash `id`.
    static bool HasParameter(const engine::Animator* animator, int id);
};

} // namespace orvane
