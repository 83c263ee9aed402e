/*
 * Uses the stored copy of the event data as the pressed flag, and one timestamp for both the first
 * delay and later repeats.
 */
#include "orvane/UI/ButtonRepeater.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace orvane {

void ButtonRepeater::Press(const engine::PointerEventData& eventData, float firstTimeDelay) {
    _pointerData = eventData;
    // May lie ahead of now: pressing at 10 with delay 0.5 and interval 0.1 first submits after
    // 10.6.
    _lastTriggerEvent = engine::Time::GameTime() + firstTimeDelay;
}

void ButtonRepeater::Release() {
    _pointerData.reset();
    _lastTriggerEvent = 0.0f;
}

void ButtonRepeater::Update(engine::Button* button, float timeBetweenCall) {
    if (!_pointerData) return;
    const float now = engine::Time::GameTime();
    if (now - _lastTriggerEvent > timeBetweenCall) {
        _lastTriggerEvent = now;
        if (button) button->OnSubmit(*_pointerData);
    }
}

} // namespace orvane
