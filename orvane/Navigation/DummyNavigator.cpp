/*
 * Registers DummyNavigator with the engine; its methods are inline in the header.
 */
#include "orvane/Navigation/DummyNavigator.h"

namespace orvane {

ENGINE_REGISTER_TYPE(DummyNavigator)

} // namespace orvane
