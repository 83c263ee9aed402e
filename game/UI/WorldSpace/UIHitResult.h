#pragma once

#include "orvane/Pooling/PoolableBehaviour.h"

namespace game {

// A pooled hit label shown in the world above a unit. The UI root keeps its template and
// preloads copies of it; nothing in the game displays one yet.
class UIHitResult : public orvane::PoolableBehaviour {
    ENGINE_OBJECT(UIHitResult, orvane::PoolableBehaviour)
public:
    UIHitResult() = default;
};

} // namespace game
