/*
 * Keeps the ground layer's mask in a module of the current engine, so that each probe reads a
 * stored value instead of looking up the layer name.
 */
#include "orvane/Navigation/Ground/IGroundBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"

namespace orvane {

namespace {

struct GroundMask final : engine::EngineModule {
    explicit GroundMask(engine::Engine&)
        : value(static_cast<std::int32_t>(engine::LayerMask::GetMask({"Terrain.Ground"}).value)) {}
    std::int32_t value;
};

} // namespace

std::int32_t IGroundBehaviour::Mask() {
    return engine::Engine::Current().Module<GroundMask>().value;
}

} // namespace orvane
