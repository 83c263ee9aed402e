#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Hands its object back to the asset store for release when the object is destroyed, once
// activated.
class AssetReleaseOnDestroy : public engine::Behaviour {
    ENGINE_OBJECT(AssetReleaseOnDestroy, engine::Behaviour)
public:
    AssetReleaseOnDestroy() = default;

    bool Activated = false;

protected:
    void OnDestroy() override;
};

} // namespace game
