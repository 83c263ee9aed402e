#pragma once

namespace engine {

// Told when a renderer on the same object becomes visible to a camera, and when it stops
// being visible to every camera. Handlers hear it whether they are enabled or not.
class IRendererVisibilityHandler {
public:
    virtual ~IRendererVisibilityHandler() = default;
    virtual void OnBecameVisible() = 0;
    virtual void OnBecameInvisible() = 0;
};

} // namespace engine
