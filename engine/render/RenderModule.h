#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Camera;
class Texture2D;

// The engine-wide state of rendering: the enabled cameras and the frame's rendering step.
// Reached through the render types' static members, not directly.
class RenderModule final : public EngineModule {
public:
    explicit RenderModule(Engine& engine);
    ~RenderModule() override;

    static RenderModule& Get() { return Engine::Current().Module<RenderModule>(); }
    static RenderModule* Find();

    std::vector<Camera*>& EnabledCameras() { return _cameras; }
    Ref<Texture2D>& WhiteTexture() { return _whiteTexture; }

private:
    void RenderCameras();

    Engine& _engine;
    Engine::SystemId _renderSystem = 0;
    std::vector<Camera*> _cameras;
    std::vector<Camera*> _renderScratch;
    Ref<Texture2D> _whiteTexture;
};

} // namespace engine
