#include "game/UI/ScreenSpace/UIHUD.h"

namespace game {

ENGINE_REGISTER_TYPE(UIHUD)

void UIHUD::RegisterHidden() {
    if (_menusOpenedCount++ == 0) Hide();
}

void UIHUD::UnregisterHidden() {
    if (_menusOpenedCount-- == 1) Show();
}

} // namespace game
