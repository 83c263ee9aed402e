#include "engine/ui/Outline.h"

namespace engine {

ENGINE_REGISTER_TYPE(Outline)

} // namespace engine
