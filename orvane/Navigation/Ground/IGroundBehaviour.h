#pragma once

#include <cstdint>

namespace orvane {

// A behaviour of a ground surface, acting on what stands on it. Only colliders on the layer
// "Terrain.Ground" count as ground.
class IGroundBehaviour {
public:
    virtual ~IGroundBehaviour() = default;

    // The physics layer mask of "Terrain.Ground" in the running project, looked up once per run.
    static std::int32_t Mask();
};

} // namespace orvane
