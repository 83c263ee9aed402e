#pragma once

#include "engine/core/Behaviour.h"

namespace orvane {

// Marks an object (with everything below it) that navigation mesh builds leave out.
class NavigationMeshIgnore : public engine::Behaviour {
    ENGINE_OBJECT(NavigationMeshIgnore, engine::Behaviour)
public:
    NavigationMeshIgnore() = default;
};

} // namespace orvane
