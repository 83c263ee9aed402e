#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

#include <array>

namespace orvane {

// Stretches its element over the whole safe root canvas above it, once, when it is created.
class ExpandFullscreen : public engine::Behaviour {
    ENGINE_OBJECT(ExpandFullscreen, engine::Behaviour)
public:
    ExpandFullscreen() = default;
    void Expand();

protected:
    void Awake() override;

private:
    std::array<engine::Vector3, 4> _rootWorldCorners{};
    std::array<engine::Vector3, 4> _thisWorldCorners{};
};

} // namespace orvane
