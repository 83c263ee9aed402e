#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemHandlers.h"
#include "orvane/Audio/AudioSourcePlus.h"

#include <vector>

namespace orvane {

// Plays the AudioSourcePlus on its object when the particles of its particle system hit
// something hard enough, for `_duration` seconds of game time after each enabling.
class AudioFromParticleCollision : public engine::Behaviour, public engine::IParticleCollisionHandler {
    ENGINE_OBJECT(AudioFromParticleCollision, engine::Behaviour)
public:
    AudioFromParticleCollision() = default;
    static void DeclareFields(engine::FieldSet<AudioFromParticleCollision>& fields);

    void OnParticleCollision(engine::SceneObject* other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _duration = 2.f;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    std::vector<engine::ParticleCollisionEvent> _collisionEvents;
    engine::Ref<AudioSourcePlus> _audioSourcePlus;
    float _startTime = 0.f;
};

} // namespace orvane
