#include "game/UI/ScreenSpace/Menus/UIArenaLevelEnd.h"

#include "game/Game.h"

namespace game {

ENGINE_REGISTER_TYPE(UIArenaLevelEnd)

void UIArenaLevelEnd::Show(const ArenaLevel::Result& result) {
    _result = result;
    _isShown = true;
}

void UIArenaLevelEnd::Continue() {
    if (!_isShown) return;
    _isShown = false;
    if (Game::HasInstance()) Game::Instance()->GoToMainMenu();
}

} // namespace game
