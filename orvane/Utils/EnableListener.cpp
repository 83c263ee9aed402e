#include "orvane/Utils/EnableListener.h"

namespace orvane {

ENGINE_REGISTER_TYPE(EnableListener)

} // namespace orvane
