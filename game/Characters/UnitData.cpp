#include "game/Characters/UnitData.h"

namespace game {

ENGINE_REGISTER_TYPE(UnitData)

} // namespace game
