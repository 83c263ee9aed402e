#pragma once

#include "orvane/Pooling/PoolableBehaviour.h"

namespace game {

// The figure of one unit on the battlefield: the pooled component on the root of each unit
// model template (one template per unit and faction, named after the unit, alone or followed by
// "_" and more). Unit definitions spawn figures from the pool and their users return them.
class UnitCharacter : public orvane::PoolableBehaviour {
    ENGINE_OBJECT(UnitCharacter, orvane::PoolableBehaviour)
public:
    UnitCharacter() = default;
};

} // namespace game
