/*
 * Restarts its cycle on each enable and, every update, multiplies the scale read in Awake by the
 * curve's value at the elapsed share of Duration.
 */
#include "orvane/FX/SizeOverTime.h"

#include "engine/core/Time.h"

#include <cmath>

namespace orvane {

ENGINE_REGISTER_TYPE(SizeOverTime)

void SizeOverTime::DeclareFields(engine::FieldSet<SizeOverTime>& fields) {
    fields.Add("Size", &SizeOverTime::Size)
        .Add("Duration", &SizeOverTime::Duration)
        .Add("Loop", &SizeOverTime::Loop);
}

void SizeOverTime::Awake() {
    _transform = transform();
    _originalSize = transform()->LocalScale();
}

void SizeOverTime::OnEnable() {
    _startTime = engine::Time::GameTime();
}

void SizeOverTime::Update() {
    const float now = engine::Time::GameTime();
    const float elapsed = now - _startTime;
    if (elapsed > Duration) {
        if (!Loop) {
            SetEnabled(false);
            return;
        }
        // Skips whole cycles only, keeping the remainder: with Duration 5 and 12 s elapsed the
        // start moves on by 10, so the curve is read at 2 / 5 = 0.4.
        _startTime += Duration * std::trunc(elapsed / Duration);
    }
    _transform->SetLocalScale(_originalSize * Size.Evaluate((now - _startTime) / Duration));
}

} // namespace orvane
