/*
 * Registers the abstract validator type; it declares no fields here.
 */
#include "engine/ui/InputValidator.h"

namespace engine {

ENGINE_REGISTER_TYPE(InputValidator)

} // namespace engine
