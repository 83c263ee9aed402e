/*
 * Holds only the type's registration, since its overrides are empty bodies in the header.
 */
#include "services/Analytics/DummyAnalytics.h"

namespace services {

ENGINE_REGISTER_TYPE(DummyAnalytics)

} // namespace services
