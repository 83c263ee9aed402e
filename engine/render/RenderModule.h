#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/RenderSettingsState.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <vector>

namespace engine {

class Camera;
class ParticleSystem;
class Material;
class RenderTexture;
class Shader;
class Texture;
class Texture2D;

// One Graphics::Blit, as recorded.
struct BlitRecord {
    Ref<Texture> source;
    Ref<RenderTexture> destination; // none: the screen
    Ref<Material> material;
    int pass = -1;
};

// The engine-wide state of rendering: the enabled cameras and the frame's rendering step, the
// shaders made by name, global shader values, render settings and the record of blits.
// Reached through the render types' static members, not directly.
class RenderModule final : public EngineModule {
public:
    explicit RenderModule(Engine& engine);
    ~RenderModule() override;

    static RenderModule& Get() { return Engine::Current().Module<RenderModule>(); }
    static RenderModule* Find();

    std::vector<Camera*>& EnabledCameras() { return _cameras; }
    std::vector<ParticleSystem*>& ParticleSystems() { return _particleSystems; }
    Ref<Texture2D>& WhiteTexture() { return _whiteTexture; }
    // Where pixel reads come from; none: the screen.
    Ref<RenderTexture>& ActiveRenderTexture() { return _activeRenderTexture; }
    std::vector<Ref<Shader>>& Shaders() { return _shaders; }
    MaterialPropertyBlock& Globals() { return _globals; }
    RenderSettingsState& Settings() { return _settings; }

    // The last kRecentBlits blits, oldest first, and how many there were in all.
    static constexpr std::size_t kRecentBlits = 64;
    void RecordBlit(BlitRecord record);
    const std::vector<BlitRecord>& RecentBlits() const { return _recentBlits; }
    std::size_t BlitCount() const { return _blitCount; }

private:
    void RenderCameras();
    void SimulateParticles();

    Engine& _engine;
    Engine::SystemId _renderSystem = 0;
    std::vector<Camera*> _cameras;
    std::vector<Camera*> _renderScratch;
    std::vector<ParticleSystem*> _particleSystems;
    std::vector<ParticleSystem*> _particleScratch;
    Ref<Texture2D> _whiteTexture;
    Ref<RenderTexture> _activeRenderTexture;
    std::vector<Ref<Shader>> _shaders;
    MaterialPropertyBlock _globals;
    RenderSettingsState _settings;
    std::vector<BlitRecord> _recentBlits;
    std::size_t _blitCount = 0;
};

} // namespace engine
