/*
 * Registers the abstract privacy service type with the engine's type system.
 */
#include "services/DataPrivacy/DataPrivacy.h"

namespace services {

ENGINE_REGISTER_TYPE(DataPrivacy)

} // namespace services
