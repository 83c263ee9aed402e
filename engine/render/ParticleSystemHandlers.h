#pragma once

namespace engine {

class SceneObject;

// Told when the particle system on the same object has stopped (its emission ended and its last
// particle died), when that system's stop action is Callback.
class IParticleSystemStoppedHandler {
public:
    virtual ~IParticleSystemStoppedHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// Told, for each object the particles of the system on the same object hit, while the system
// sends collision messages; ParticleSystem::GetCollisionEvents reads the hits.
class IParticleCollisionHandler {
public:
    virtual ~IParticleCollisionHandler() = default;
    virtual void OnParticleCollision(SceneObject* other) = 0;
};

} // namespace engine
