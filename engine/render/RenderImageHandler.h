#pragma once

namespace engine {

class RenderTexture;

// An image effect: a behaviour on a camera's object that turns the camera's image into the
// final one. `destination` is none for the screen.
class IRenderImageHandler {
public:
    virtual ~IRenderImageHandler() = default;
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

} // namespace engine
