#pragma once

#include "game/GameLevel/GameLevelOf.h"

namespace game {

// The match: the level component at the root of every arena level template, training included.
class ArenaLevel : public GameLevelOf<ArenaLevel> {
    ENGINE_OBJECT(ArenaLevel, GameLevelOf<ArenaLevel>)
public:
    ArenaLevel() = default;

    // Clears the live profile's in-battle flag when it is set (a match left unfinished).
    static void CheckWasInBattle();
};

} // namespace game
