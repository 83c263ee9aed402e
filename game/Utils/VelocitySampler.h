#pragma once

#include "engine/math/Vector3.h"

#include <vector>

namespace game {

// Estimates a velocity from the positions sampled over a short window of time.
class VelocitySampler {
public:
    explicit VelocitySampler(int capacity);

    void Sample(const engine::Vector3& position, float time);
    // From the newest sample back to the oldest within MaxTimeWindow of it; zero with fewer
    // than two samples or no time between them.
    engine::Vector3 GetVelocity() const;
    void Clear();

    float MaxTimeWindow = 0.08f;

private:
    std::vector<engine::Vector3> _positions;
    std::vector<float> _times;
    int _index = 0;
    int _count = 0;
};

} // namespace game
