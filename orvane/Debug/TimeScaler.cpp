/*
 * Registers the empty TimeScaler behaviour as an engine type under its name.
 */
#include "orvane/Debug/TimeScaler.h"

namespace orvane {

ENGINE_REGISTER_TYPE(TimeScaler)

} // namespace orvane
