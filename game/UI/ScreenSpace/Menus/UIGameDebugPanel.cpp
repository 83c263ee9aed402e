#include "game/UI/ScreenSpace/Menus/UIGameDebugPanel.h"

namespace game {

void UIGameDebugPanel::ClearLog() {
    if (!HasCurrent()) return;
}

} // namespace game
