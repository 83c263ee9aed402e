/*
 * Registers the type with the engine; its empty handlers are inline in the header.
 */
#include "game/UI/BlockScrollOnUI.h"

namespace game {

ENGINE_REGISTER_TYPE(BlockScrollOnUI)

} // namespace game
