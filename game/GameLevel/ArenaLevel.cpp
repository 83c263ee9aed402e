#include "game/GameLevel/ArenaLevel.h"

#include "game/Game.h"

namespace game {

ENGINE_REGISTER_TYPE(ArenaLevel)

void ArenaLevel::CheckWasInBattle() {
    if (!Game::HasInstance()) return;
    Game* game = Game::Instance();
    if (game->InBattle()) game->SetInBattle(false);
}

} // namespace game
