#include "game/Player/AvatarPortraitData.h"

namespace game {

ENGINE_REGISTER_TYPE(AvatarPortraitData)

} // namespace game
