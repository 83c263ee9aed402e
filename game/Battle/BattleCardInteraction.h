#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// The swipe input of one battle card. The board gives it to the card template so that every
// copy carries it; the gesture itself is not handled yet, moves come through the board.
class BattleCardInteraction : public engine::Behaviour {
    ENGINE_OBJECT(BattleCardInteraction, engine::Behaviour)
public:
    BattleCardInteraction() = default;
};

} // namespace game
