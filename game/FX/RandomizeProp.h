#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Gives a prop a random heading (any yaw, upright) and a random size (0.9 to 1.1) when it is
// created, so that copies of one template do not look alike.
class RandomizeProp : public engine::Behaviour {
    ENGINE_OBJECT(RandomizeProp, engine::Behaviour)
public:
    RandomizeProp() = default;

protected:
    void Awake() override;
};

} // namespace game
