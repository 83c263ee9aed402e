#include "engine/core/Time.h"

#include "engine/core/EngineState.h"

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
    if (!(step > 0)) throw ArgumentOutOfRangeException("fixedDeltaTime", "The fixed step must be positive.");
    T().fixedDeltaTime = step;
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
    return float(T().time - T().levelLoadTime);
}

} // namespace engine
