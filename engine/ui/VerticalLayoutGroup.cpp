/*
 * Registers the type; the layout behaviour comes from the base class.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

ENGINE_REGISTER_TYPE(VerticalLayoutGroup)

} // namespace engine
