/*
 * Counts frames in a routine started on Awake, then destroys the scene object.
 */
#include "game/Utils/AutoDestroy.h"

#include "engine/core/SceneObject.h"
#include "engine/routines/Routines.h"

namespace game {

ENGINE_REGISTER_TYPE(AutoDestroy)

void AutoDestroy::DeclareFields(engine::FieldSet<AutoDestroy>& fields) {
    fields.Add("_waitFrameCount", &AutoDestroy::_waitFrameCount);
}

void AutoDestroy::Awake() {
    engine::Routines::Run(CountFrames(), sceneObject());
}

engine::Routine AutoDestroy::CountFrames() {
    for (int frame = 0;; ++frame) {
        // Testing before yielding makes the count exact: with 3, frames 0, 1 and 2 each wait once
        // and the fourth test destroys.
        if (frame >= _waitFrameCount) {
            engine::Object::Destroy(sceneObject());
            co_return;
        }
        co_yield engine::Routines::NextFrame();
    }
}

} // namespace game
