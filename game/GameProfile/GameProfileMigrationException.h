#pragma once

#include "engine/core/Exceptions.h"

namespace game {

// A save's version cannot be checked (it is empty or missing).
ENGINE_DECLARE_EXCEPTION(GameProfileMigrationException, engine::Exception)

} // namespace game
