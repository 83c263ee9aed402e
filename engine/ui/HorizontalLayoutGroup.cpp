/*
 * Registers the row layout, which declares no fields of its own.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_TYPE(HorizontalLayoutGroup)

} // namespace engine
