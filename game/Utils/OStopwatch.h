#pragma once

#include "engine/core/Event.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

// A global stopwatch of labelled steps, on the engine's real time so that a stepped run
// measures the same each time.
class OStopwatch {
public:
    using Step = std::pair<float, std::string>;

    OStopwatch() = delete;

    static void Start();
    static bool IsRunning();
    // Starts the stopwatch when needed, then records the seconds elapsed with the label.
    static void AddStep(std::string label);
    static const std::vector<Step>& Steps();
    static engine::Event<const Step&>& Updated();
};

} // namespace game
