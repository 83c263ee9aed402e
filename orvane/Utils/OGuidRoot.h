#pragma once

#include "engine/core/Behaviour.h"

namespace orvane {

// Marks the root of a hierarchy of identified objects; it does nothing at run time.
class OGuidRoot : public engine::Behaviour {
    ENGINE_OBJECT(OGuidRoot, engine::Behaviour)
public:
    OGuidRoot() = default;
};

} // namespace orvane
