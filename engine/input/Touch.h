#pragma once

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen during one frame. Positions are in screen pixels, origin at the
// bottom-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 rawPosition; // where the finger landed
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
