#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class SceneObject;
}

namespace orvane {

template <class TGround = void>
class IGroundBehaviourHandler;

// A behaviour of a ground surface, acting on what stands on it: a component of the ground
// collider's own object. Only colliders on the layer "Terrain.Ground" count as ground.
class IGroundBehaviour {
public:
    virtual ~IGroundBehaviour() = default;

    // The handler that a detector on `sceneObject` uses for every behaviour of this type.
    virtual std::unique_ptr<IGroundBehaviourHandler<>> CreateHandler(engine::SceneObject* sceneObject) = 0;

    // The physics layer mask of "Terrain.Ground" in the running project, looked up once per run.
    static std::int32_t Mask();
};

} // namespace orvane
