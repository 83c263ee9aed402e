#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

// A shadow on all four sides of the graphic: an outline.
class Outline final : public Shadow {
    ENGINE_OBJECT(Outline, Shadow)
public:
    Outline() = default;
};

} // namespace engine
