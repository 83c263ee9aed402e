/*
 * Turns engine time into a cycle position and hands it to OnUpdate. OnEnable sets _startTime for
 * the chosen start mode, Update moves it forward by whole periods when looping, and Apply derives
 * the position from it. Awake ties the enabled state to a parent canvas, whose events then start
 * and stop the clock until OnDestroy unsubscribes.
 */
#include "orvane/FX/BaseOverTime.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace orvane {

ENGINE_REGISTER_TYPE(BaseOverTime)

void BaseOverTime::DeclareFields(engine::FieldSet<BaseOverTime>& fields) {
    fields.Add("Duration", &BaseOverTime::Duration)
        .Add("Loop", &BaseOverTime::Loop)
        .Add("PingPong", &BaseOverTime::PingPong)
        .Add("StartTime", &BaseOverTime::StartTime)
        .Add("StartTimeOffset", &BaseOverTime::StartTimeOffset)
        .Add("SleepDuration", &BaseOverTime::SleepDuration)
        .Add("UnscaledTime", &BaseOverTime::UnscaledTime)
        .Add("AutoEnableOnCanvasShown", &BaseOverTime::AutoEnableOnCanvasShown)
        .Add("AutoDisableOnCanvasHidden", &BaseOverTime::AutoDisableOnCanvasHidden);
}

// _startTime and the current time must come from the same clock, so both are read through here.
float BaseOverTime::SelectedTime() const {
    return UnscaledTime ? engine::Time::UnscaledTime() : engine::Time::GameTime();
}

void BaseOverTime::Awake() {
    const bool autoEnable = AutoEnableOnCanvasShownInternal();
    const bool autoDisable = AutoDisableOnCanvasHiddenInternal();
    if (!autoEnable && !autoDisable) return;
    ICanvas* canvas = sceneObject()->GetComponentInParent<ICanvas>(true);
    if (!canvas) return;
    _canvas = canvas;
    if (autoEnable) {
        canvas->Shown().Subscribe(this, &BaseOverTime::OnCanvasShown);
        // The canvas may have been shown or hidden before this subscription, so its present state
        // is applied as well.
        if (canvas->IsShown()) SetEnabled(true);
    }
    if (autoDisable) {
        canvas->Hidden().Subscribe(this, &BaseOverTime::OnCanvasHidden);
        if (!canvas->IsShown()) SetEnabled(false);
    }
}

void BaseOverTime::OnDestroy() {
    ICanvas* canvas = _canvas.Get();
    if (!canvas) return;
    // The flags must answer as they did in Awake for these calls to match its subscriptions.
    if (AutoEnableOnCanvasShownInternal()) canvas->Shown().Unsubscribe(this, &BaseOverTime::OnCanvasShown);
    if (AutoDisableOnCanvasHiddenInternal())
        canvas->Hidden().Unsubscribe(this, &BaseOverTime::OnCanvasHidden);
}

void BaseOverTime::OnCanvasShown(ICanvas*) {
    SetEnabled(true);
}

void BaseOverTime::OnCanvasHidden(ICanvas*) {
    SetEnabled(false);
}

void BaseOverTime::OnEnable() {
    const float now = SelectedTime();
    switch (StartTime) {
    case StartTimeMode::Relative:
        // A start in the future makes the time negative until the offset has passed.
        _startTime = now + (StartTimeOffset > 0.f ? StartTimeOffset : 0.f);
        break;
    case StartTimeMode::Absolute:
        // The start does not depend on when the component was enabled, so components with equal
        // settings on one clock run in step.
        _startTime = StartTimeOffset > 0.f ? StartTimeOffset : 0.f;
        break;
    case StartTimeMode::Randomized:
        // Moves the start back by up to one Duration, so the component begins somewhere inside a
        // cycle.
        _startTime = now - engine::Random::Value() * Duration;
        break;
    }
    Apply(now);
}

void BaseOverTime::Update() {
    const float now = SelectedTime();
    const float elapsed = now - _startTime;
    if (elapsed > Duration) {
        if (!Loop) {
            SetEnabled(false);
            return;
        }
        const float period = SleepDuration > 0.f ? Duration + SleepDuration : Duration;
        // During the pause nothing is applied and the property keeps its last value.
        if (elapsed <= period) return; // sleeping
        // Whole periods are added, not the current time, so the phase does not drift and a long
        // frame can skip several. With Duration 5, sleep 2 and elapsed 15, the start moves by 14,
        // leaving 1 s, or t 0.2.
        _startTime += period * std::trunc(elapsed / period);
    }
    Apply(now);
}

void BaseOverTime::Apply(float now) {
    float t = (now - _startTime) / Duration;
    if (PingPong) {
        // u runs from 0 up to 2 in each cycle and is folded around 1: t 0.25 and 0.75 both give
        // 0.5, and t 0.5 gives the peak 1. Using floor keeps this in range for negative times too.
        const float u = 2.f * t - 2.f * std::floor(t);
        t = 1.f - std::fabs(u - 1.f);
    }
    OnUpdate(t);
}

} // namespace orvane
