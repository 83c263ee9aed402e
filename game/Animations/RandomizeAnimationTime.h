#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Keeps copies of one animated prop out of step: on its first frame the animator on its object
// restarts its current clip of the first layer at a random point and plays at a random speed
// between 0.9 and 1.1.
class RandomizeAnimationTime : public engine::Behaviour {
    ENGINE_OBJECT(RandomizeAnimationTime, engine::Behaviour)
public:
    RandomizeAnimationTime() = default;

protected:
    void Start() override;
};

} // namespace game
