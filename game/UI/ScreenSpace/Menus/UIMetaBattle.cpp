#include "game/UI/ScreenSpace/Menus/UIMetaBattle.h"

namespace game {

ENGINE_REGISTER_TYPE(UIMetaBattle)

} // namespace game
