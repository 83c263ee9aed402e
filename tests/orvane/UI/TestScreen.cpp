/*
 * Registers TestScreen so that scene files can name it as a component type.
 */
#include "TestScreen.h"

namespace orvane_ui_test {

ENGINE_REGISTER_TYPE(TestScreen)

} // namespace orvane_ui_test
