#pragma once

#include "engine/core/Exceptions.h"

namespace game {

// An id that must resolve to a registered data asset does not.
ENGINE_DECLARE_EXCEPTION(DataNotFoundException, engine::Exception)

} // namespace game
