/*
 * Keeps the start time, the steps and the update event in a module of the current engine, so every
 * caller in a run shares one stopwatch.
 */
#include "game/Utils/OStopwatch.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <optional>

namespace game {

namespace {

struct StopwatchState final : engine::EngineModule {
    explicit StopwatchState(engine::Engine&) {}
    std::optional<double> startedAt;
    std::vector<OStopwatch::Step> steps;
    engine::Event<const OStopwatch::Step&> updated;
};

StopwatchState& State() {
    return engine::Engine::Current().Module<StopwatchState>();
}

} // namespace

void OStopwatch::Start() {
    // Starting again moves the origin for later steps but keeps those already recorded.
    State().startedAt = engine::Time::RealtimeSinceStartup();
}

bool OStopwatch::IsRunning() {
    return State().startedAt.has_value();
}

void OStopwatch::AddStep(std::string label) {
    StopwatchState& state = State();
    // A first step without a prior Start becomes the origin itself, reading about 0 seconds.
    if (!state.startedAt) Start();
    const double milliseconds = (engine::Time::RealtimeSinceStartup() - *state.startedAt) * 1000.0;
    state.steps.emplace_back(float(milliseconds / 1000.0), std::move(label));
    // Invoked after the step is stored, so listeners already find it in Steps().
    state.updated.Invoke(state.steps.back());
}

const std::vector<OStopwatch::Step>& OStopwatch::Steps() {
    return State().steps;
}

engine::Event<const OStopwatch::Step&>& OStopwatch::Updated() {
    return State().updated;
}

} // namespace game
