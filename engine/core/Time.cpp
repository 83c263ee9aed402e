/*
 * Exposes the clock values of the current engine state and checks some settings before storing
 * them. Nothing here advances time. While inFixedStep is set, the general time and delta getters
 * switch to the fixed clock, so the same caller code works in both kinds of update.
 */
#include "engine/core/Time.h"

#include "engine/core/EngineState.h"

#include <cmath>

namespace engine {

namespace {
TimeState& T() {
    return CurrentState().time;
}
} // namespace

float Time::GameTime() {
    return float(T().inFixedStep ? T().fixedTime : T().time);
}
float Time::DeltaTime() {
    return T().inFixedStep ? T().fixedDeltaTime : T().deltaTime;
}
float Time::UnscaledTime() {
    return float(T().inFixedStep ? T().fixedUnscaledTime : T().unscaledTime);
}
float Time::UnscaledDeltaTime() {
    // The fixed step has one length for both clocks, so the time scale does not alter this value
    // there.
    return T().inFixedStep ? T().fixedDeltaTime : T().unscaledDeltaTime;
}
float Time::TimeScale() {
    return T().timeScale;
}
void Time::SetTimeScale(float scale) {
    if (scale < 0) throw ArgumentOutOfRangeException("timeScale", "The time scale cannot be negative.");
    T().timeScale = scale;
}
float Time::FixedDeltaTime() {
    return T().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float step) {
    // The negated comparison also rejects NaN, for which every ordered comparison is false;
    // isfinite rejects infinity.
    if (!(step >= kMinimumFixedDeltaTime) || !std::isfinite(step))
        throw ArgumentOutOfRangeException("fixedDeltaTime", "The fixed step must be at least 0.0001 s.");
    T().fixedDeltaTime = step;
}
float Time::MaximumDeltaTime() {
    return T().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float maximum) {
    if (!(maximum > 0) || !std::isfinite(maximum))
        throw ArgumentOutOfRangeException("maximumDeltaTime", "The maximum delta time must be positive.");
    T().maximumDeltaTime = maximum;
}
float Time::FixedTime() {
    return float(T().fixedTime);
}
float Time::FixedUnscaledTime() {
    return float(T().fixedUnscaledTime);
}
bool Time::InFixedTimeStep() {
    return T().inFixedStep;
}
int Time::FrameCount() {
    return T().frameCount;
}
double Time::RealtimeSinceStartup() {
    return T().realtime;
}
float Time::TimeSinceLevelLoad() {
    // Uses the frame clock even inside a fixed step: time 12.5 with a load at 10 gives 2.5.
    return float(T().time - T().levelLoadTime);
}

} // namespace engine
