#pragma once

#include "engine/routines/Routine.h"

#include <functional>

namespace engine {
class SceneObject;
}

namespace orvane {

class TimingUtils {
public:
    // Starts, bound to `sceneObject` in the Update phase, a routine that ends once the condition
    // has held on consecutive frames covering `duration` seconds of game time (at its first true
    // for a duration of 0 or less), and returns the wait for it; the calling routine yields it.
    static float WaitUntilTrue(std::function<bool()> evaluatorFunc, engine::SceneObject* sceneObject,
                               float duration = -1);
    // Starts `routine` in the phase of the routine running now, bound to `sceneObject`, and
    // returns the wait for its end.
    static float WaitUntilDone(engine::Routine routine, engine::SceneObject* sceneObject);
};

} // namespace orvane
