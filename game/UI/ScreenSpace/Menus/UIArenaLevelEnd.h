#pragma once

#include "engine/core/Behaviour.h"
#include "game/GameLevel/ArenaLevel.h"

#include <optional>

namespace game {

// The match's result screen: completion, outcome, gems and the best hand's damage, with a
// continue back to the hub.
class UIArenaLevelEnd : public engine::Behaviour {
    ENGINE_OBJECT(UIArenaLevelEnd, engine::Behaviour)
public:
    UIArenaLevelEnd() = default;

    void Show(const ArenaLevel::Result& result);
    bool IsShown() const { return _isShown; }
    const std::optional<ArenaLevel::Result>& ShownResult() const { return _result; }
    // Hides the screen and returns to the hub.
    void Continue();

private:
    std::optional<ArenaLevel::Result> _result;
    bool _isShown = false;
};

} // namespace game
