/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "orvane/Navigation/NavigationMeshIgnore.h"

namespace orvane {

ENGINE_REGISTER_TYPE(NavigationMeshIgnore)

} // namespace orvane
