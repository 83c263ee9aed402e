#include "game/Battle/BattleCardInteraction.h"

namespace game {

ENGINE_REGISTER_TYPE(BattleCardInteraction)

} // namespace game
