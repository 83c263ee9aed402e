#pragma once

#include "engine/core/Transform.h"
#include "engine/routines/RoutineHandle.h"

namespace orvane {

class Navigator;

class NavigatorExtender {
public:
    NavigatorExtender() = delete;

    // A routine bound to the navigator's object: moves the navigator to where the target is now
    // (with path finding; later moves of the target are not followed), waits while it moves,
    // then turns it toward the point one unit in front of the target. A navigator that is not
    // moving right after the request turns in the same step.
    static engine::RoutineHandle MoveAndLookAt(Navigator* navigator, engine::Transform* target);
};

} // namespace orvane
