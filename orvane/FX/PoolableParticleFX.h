#pragma once

#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemHandlers.h"
#include "orvane/Pooling/PoolableBehaviour.h"

namespace orvane {

// A pooled particle effect: parked under a shared "[FX]" object when spawned, back to the pool
// when its particles have stopped (the template's stop action must be Callback). Pausing stops
// the emission without ending the effect.
class PoolableParticleFX : public PoolableBehaviour, public engine::IParticleSystemStoppedHandler {
    ENGINE_OBJECT(PoolableParticleFX, orvane::PoolableBehaviour)
public:
    PoolableParticleFX() = default;
    static void DeclareFields(engine::FieldSet<PoolableParticleFX>& fields);

    // The shared parent of spawned effects, made on first use in the active scene (again when
    // the one made before has gone with its scene).
    static engine::Transform* RootTransform();

    bool IsPaused() const { return _isPaused; }
    bool IsStopping() const { return _isStopping; }
    engine::ParticleSystem* ParticleSystem() const { return _particleSystem.Get(); }

    // Nothing for a destroyed or disabled effect; an already stopped system ends it at once.
    void StopEmitting();
    void PauseEmitting();
    void ResumeEmitting();

    void OnParticleSystemStopped() override;

protected:
    void OnSpawn() override;
    // Returns the copy to the pool; effects that must wait for more (a sound) replace it.
    virtual void OnParticleStopped();
    void Awake() override;
    void OnDisable() override;

private:
    engine::ParticleSystemStopBehavior _stopBehaviour = engine::ParticleSystemStopBehavior::StopEmitting;
    bool _isPaused = false;
    bool _isStopping = false;
    engine::Ref<engine::ParticleSystem> _particleSystem;
};

} // namespace orvane
