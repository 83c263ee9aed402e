/*
 * Turns particle collisions into sound: enabling stamps the start time and asks the particle
 * system for collision messages, each message is reduced to its hardest hit, and that hit sets the
 * volume scale of one play. Once the duration has passed, the next message to arrive switches
 * messages off until the component is enabled again.
 */
#include "orvane/Audio/AudioFromParticleCollision.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace orvane {

ENGINE_REGISTER_TYPE(AudioFromParticleCollision)

void AudioFromParticleCollision::DeclareFields(engine::FieldSet<AudioFromParticleCollision>& fields) {
    fields.Add("_duration", &AudioFromParticleCollision::_duration);
}

void AudioFromParticleCollision::Awake() {
    _particleSystem = sceneObject()->GetComponent<engine::ParticleSystem>();
    _audioSourcePlus = sceneObject()->GetComponent<AudioSourcePlus>();
}

void AudioFromParticleCollision::OnEnable() {
    _startTime = engine::Time::GameTime();
    if (engine::ParticleSystem* system = _particleSystem.Get())
        system->collision().sendCollisionMessages = true;
}

void AudioFromParticleCollision::OnDisable() {
    if (engine::ParticleSystem* system = _particleSystem.Get())
        system->collision().sendCollisionMessages = false;
}

void AudioFromParticleCollision::OnParticleCollision(engine::SceneObject* other) {
    engine::ParticleSystem* system = _particleSystem.Get();
    if (!system) return;
    if (engine::Time::GameTime() - _startTime > _duration) {
        system->collision().sendCollisionMessages = false;
        return;
    }
    if (system->GetCollisionEvents(other, _collisionEvents) == 0) return;
    float hardest = 0.f;
    for (const auto& hit : _collisionEvents)
        hardest = std::max(hardest, hit.velocity.SqrMagnitude());
    // Speeds stay squared, which leaves the threshold at speed 1 and makes the scale grow with the
    // square: speed 5 gives 25 / 100 = 0.25, speed 10 gives 1.
    if (hardest >= 1.f)
        if (AudioSourcePlus* sound = _audioSourcePlus.Get())
            sound->PlayRandomized(hardest / 100.f, AudioSourcePlus::NoPitch);
}

} // namespace orvane
