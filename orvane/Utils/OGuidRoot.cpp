#include "orvane/Utils/OGuidRoot.h"

namespace orvane {

ENGINE_REGISTER_TYPE(OGuidRoot)

} // namespace orvane
