#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the mesh filter on its object with its materials, one per sub-mesh.
class MeshRenderer final : public Renderer {
    ENGINE_OBJECT(MeshRenderer, Renderer)
public:
    MeshRenderer() = default;

protected:
    Bounds LocalBounds() const override;
};

} // namespace engine
