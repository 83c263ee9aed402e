#pragma once

#include "engine/core/Behaviour.h"

namespace orvane {

// Kept beside the debug panel for scenes to place; it has no fields and does nothing.
class TimeScaler : public engine::Behaviour {
    ENGINE_OBJECT(TimeScaler, engine::Behaviour)
public:
    TimeScaler() = default;
};

} // namespace orvane
