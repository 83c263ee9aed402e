/*
 * Registers the type with the engine; its behaviour is inline in the header.
 */
#include "orvane/Navigation/StoredSettingsNavigator.h"

namespace orvane {

ENGINE_REGISTER_TYPE(StoredSettingsNavigator)

} // namespace orvane
