#include "game/UI/ScreenSpace/Menus/UIPerkSelection.h"

#include "game/GameLevel/ArenaLevel.h"

namespace game {

ENGINE_REGISTER_TYPE(UIPerkSelection)

void UIPerkSelection::Show() {
    ArenaLevel* level = GameLevelOf<ArenaLevel>::Current();
    _offers = level ? level->GetPlayerResources().DrawPerks() : std::vector<IPerk*>{};
    _isShown = true;
}

void UIPerkSelection::Hide() {
    _isShown = false;
    _offers.clear();
}

} // namespace game
