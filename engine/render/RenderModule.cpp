#include "engine/render/RenderModule.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

namespace {
// Early in the end of the frame, so that end-of-frame waits resume after the frame is drawn.
constexpr int kRenderOrder = -1000;
} // namespace

RenderModule::RenderModule(Engine& engine) : _engine(engine) {
    _renderSystem = _engine.AddSystem(FramePhase::EndOfFrame, kRenderOrder, [this] { RenderCameras(); });
}

RenderModule::~RenderModule() = default;

RenderModule* RenderModule::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindModule<RenderModule>() : nullptr;
}

void RenderModule::RenderCameras() {
    // A camera's effects may enable or disable cameras; the frame renders those enabled at its start.
    _renderScratch.assign(_cameras.begin(), _cameras.end());
    std::stable_sort(_renderScratch.begin(), _renderScratch.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    for (Camera* camera : _renderScratch)
        if (IsAlive(camera) && camera->IsActiveAndEnabled()) camera->Render();
}

} // namespace engine
