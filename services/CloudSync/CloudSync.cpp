/*
 * Holds only the registration of the cloud service's base type.
 */
#include "services/CloudSync/CloudSync.h"

namespace services {

ENGINE_REGISTER_TYPE(CloudSync)

} // namespace services
