#include "orvane/Navigation/NavigationOffMeshLink.h"

namespace orvane {

ENGINE_REGISTER_TYPE(NavigationOffMeshLink)

} // namespace orvane
