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
    // By depth, keeping the enabling order between equal depths; an insertion sort, as there are
    // few cameras and a frame should not allocate.
    for (std::size_t i = 1; i < _renderScratch.size(); ++i)
        for (std::size_t j = i; j > 0 && _renderScratch[j]->Depth() < _renderScratch[j - 1]->Depth(); --j)
            std::swap(_renderScratch[j], _renderScratch[j - 1]);
    for (Camera* camera : _renderScratch)
        if (IsAlive(camera) && camera->IsActiveAndEnabled()) camera->Render();
}

} // namespace engine
