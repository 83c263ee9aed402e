#include "game/UI/WorldSpace/UIHitResult.h"

namespace game {

ENGINE_REGISTER_TYPE(UIHitResult)

} // namespace game
