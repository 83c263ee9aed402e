#include "engine/physics/Rigidbody.h"

namespace engine {

ENGINE_REGISTER_TYPE(Rigidbody)

} // namespace engine
