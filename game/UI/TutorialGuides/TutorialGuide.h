#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

#include <string>

namespace game {

// The base of a one-time guide. While a guide runs its steps the whole game is in a tutorial:
// unforced saves are skipped and no popup may show.
class TutorialGuide : public engine::Behaviour {
    ENGINE_OBJECT(TutorialGuide, engine::Behaviour)
public:
    // True from the moment a guide starts its steps until it finishes; at most one runs.
    static bool IsRunning();

    virtual std::string Id() const = 0;
    virtual bool CanStart() = 0;
    virtual engine::Routine RunSteps() = 0;
    virtual bool IsOver() { return false; }

protected:
    TutorialGuide() = default;
    static void SetIsRunning(bool running);
};

} // namespace game
