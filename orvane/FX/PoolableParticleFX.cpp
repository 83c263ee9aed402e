/*
 * Stopping and pausing both use the particle system's Stop call, and two flags tell them apart
 * when the stopped callback arrives. After StopEmitting the callback leads to OnParticleStopped
 * and Unspawn; after PauseEmitting it is ignored, so ResumeEmitting can play the system again.
 * OnDisable clears both flags, so a reused copy doesn't start out paused or stopping.
 */
#include "orvane/FX/PoolableParticleFX.h"

#include "engine/core/SceneObject.h"

namespace orvane {

ENGINE_REGISTER_TYPE(PoolableParticleFX)

void PoolableParticleFX::DeclareFields(engine::FieldSet<PoolableParticleFX>& fields) {
    fields.Add("_stopBehaviour", &PoolableParticleFX::_stopBehaviour);
}

engine::Transform* PoolableParticleFX::RootTransform() {
    // A handle rather than a "was set" flag: a root that went with its scene is made again
    // instead of being used after it was destroyed.
    static engine::Ref<engine::Transform> root;
    if (!root) root = engine::SceneObject::Create("[FX]")->transform();
    return root.Get();
}

void PoolableParticleFX::Awake() {
    _particleSystem = sceneObject()->GetComponent<engine::ParticleSystem>();
}

void PoolableParticleFX::OnDisable() {
    _isPaused = false;
    _isStopping = false;
}

void PoolableParticleFX::OnSpawn() {
    PoolableBehaviour::OnSpawn();
    transform()->SetParent(RootTransform());
}

void PoolableParticleFX::OnParticleStopped() {
    Unspawn();
}

void PoolableParticleFX::OnParticleSystemStopped() {
    if (!IsOriginal() && !_isPaused) OnParticleStopped();
}

void PoolableParticleFX::StopEmitting() {
    if (IsDestroyed() || !Enabled()) return;
    engine::ParticleSystem* system = _particleSystem.Get();
    if (!system || system->IsStopped()) {
        OnParticleStopped();
        return;
    }
    // A pause has to be cleared here: with _isPaused still set, OnParticleSystemStopped would
    // ignore the stop and the effect would not be unspawned.
    _isPaused = false;
    _isStopping = true;
    system->Stop(true, _stopBehaviour);
}

void PoolableParticleFX::PauseEmitting() {
    if (!Enabled() || _isPaused || _isStopping) return;
    // Set before Stop, so a callback raised inside that call would already see the pause.
    _isPaused = true;
    if (engine::ParticleSystem* system = _particleSystem.Get()) system->Stop(true, _stopBehaviour);
}

void PoolableParticleFX::ResumeEmitting() {
    if (!Enabled() || !_isPaused || _isStopping) return;
    _isPaused = false;
    if (engine::ParticleSystem* system = _particleSystem.Get()) system->Play(true);
}

} // namespace orvane
