#include "engine/render/RenderModule.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

namespace {
// Early in the end of the frame, so that end-of-frame waits resume after the frame is drawn.
constexpr int kRenderOrder = -1000;
// Particles move after the late updates that place their emitters.
constexpr int kParticleOrder = -1000;
} // namespace

RenderModule::RenderModule(Engine& engine) : _engine(engine) {
    _renderSystem = _engine.AddSystem(FramePhase::EndOfFrame, kRenderOrder, [this] { RenderCameras(); });
    _engine.AddSystem(FramePhase::LateUpdate, kParticleOrder, [this] { SimulateParticles(); });
}

RenderModule::~RenderModule() = default;

RenderModule* RenderModule::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindModule<RenderModule>() : nullptr;
}

void RenderModule::RecordBlit(BlitRecord record) {
    ++_blitCount;
    if (_recentBlits.size() == kRecentBlits) _recentBlits.erase(_recentBlits.begin());
    _recentBlits.push_back(std::move(record));
}

void RenderModule::SimulateParticles() {
    // Stop actions may disable or destroy systems; the step visits those enabled at its start.
    _particleScratch.assign(_particleSystems.begin(), _particleSystems.end());
    for (ParticleSystem* system : _particleScratch)
        if (IsAlive(system) && system->IsActiveAndEnabled())
            system->Simulate(system->main().useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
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
