#pragma once

#include "engine/ui/PointerEventData.h"

#include <optional>

namespace engine {
class Button;
}

namespace orvane {

// The press-and-hold timing shared by HoldButton and RepeatButton: after a press, the button is
// submitted in the first frame more than `timeBetweenCall` after press time + `firstTimeDelay`
// (strictly), then in the first frame more than `timeBetweenCall` after the previous repetition,
// at most once a frame, on game time, until the release.
class ButtonRepeater {
public:
    void Press(const engine::PointerEventData& eventData, float firstTimeDelay);
    void Release();
    void Update(engine::Button* button, float timeBetweenCall);
    bool IsPressed() const { return _pointerData.has_value(); }

private:
    std::optional<engine::PointerEventData> _pointerData;
    float _lastTriggerEvent = 0.0f;
};

} // namespace orvane
