/*
 * Registers RecordingNavigator with the engine's type system, outside the header.
 */
#include "RecordingNavigator.h"

namespace navigation_test_support {

ENGINE_REGISTER_TYPE(RecordingNavigator)

} // namespace navigation_test_support
