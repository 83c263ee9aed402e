#include "game/Battle/UnitCharacter.h"

namespace game {

ENGINE_REGISTER_TYPE(UnitCharacter)

} // namespace game
