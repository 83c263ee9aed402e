#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class SceneObject;

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
// What happens when a system has stopped: nothing, its object is deactivated, its object is
// destroyed, or the stopped handlers on the object are told.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };

template <>
struct EnumNames<ParticleSystemStopBehavior> {
    static constexpr std::array<std::pair<ParticleSystemStopBehavior, std::string_view>, 2> values{{
        {ParticleSystemStopBehavior::StopEmittingAndClear, "StopEmittingAndClear"},
        {ParticleSystemStopBehavior::StopEmitting, "StopEmitting"},
    }};
};

template <>
struct EnumNames<ParticleSystemStopAction> {
    static constexpr std::array<std::pair<ParticleSystemStopAction, std::string_view>, 4> values{{
        {ParticleSystemStopAction::None, "None"},
        {ParticleSystemStopAction::Disable, "Disable"},
        {ParticleSystemStopAction::Destroy, "Destroy"},
        {ParticleSystemStopAction::Callback, "Callback"},
    }};
};

struct ParticleMainModule {
    float duration = 5.f;
    bool loop = true;
    float startDelay = 0.f;
    float startLifetime = 5.f;
    bool playOnAwake = true;
    float simulationSpeed = 1.f;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    static void DeclareFields(FieldSet<ParticleMainModule>& fields);
};

struct ParticleBurst {
    float time = 0.f;
    int count = 30;

    static void DeclareFields(FieldSet<ParticleBurst>& fields);
};

struct ParticleEmissionModule {
    bool enabled = true;
    float rateOverTime = 10.f;
    std::vector<ParticleBurst> bursts;

    static void DeclareFields(FieldSet<ParticleEmissionModule>& fields);
};

struct ParticleCollisionModule {
    bool enabled = false;
    bool sendCollisionMessages = false;

    static void DeclareFields(FieldSet<ParticleCollisionModule>& fields);
};

// One particle hitting something.
struct ParticleCollisionEvent {
    Vector3 intersection;
    Vector3 normal;
    Vector3 velocity; // of the particle at impact
    Ref<Component> colliderComponent;
};

// A particle system, as state: it counts particles rather than drawing them. While playing it
// emits (at its rate and its bursts, after its start delay) until its duration ends unless it
// loops; each particle lives `startLifetime` seconds. A system stops when it no longer emits and
// its last particle has died; its stop action then runs. Systems advance after each frame's late
// updates, on game time (or unscaled time) times their simulation speed. Play on enable when
// `playOnAwake`; deactivation clears a system without running its stop action.
//
// Collisions are not simulated: the host or a test reports them (RaiseCollision).
class ParticleSystem final : public Behaviour {
    ENGINE_OBJECT(ParticleSystem, Behaviour)
public:
    ParticleSystem() = default;
    static void DeclareFields(FieldSet<ParticleSystem>& fields);

    ParticleMainModule& main() { return _main; }
    ParticleEmissionModule& emission() { return _emission; }
    ParticleCollisionModule& collision() { return _collision; }

    // The "withChildren" forms act on the systems of the active objects below this one too.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return _state == State::Stopped; }
    bool IsEmitting() const { return _state == State::Playing && _emitting; }
    // Playing, or with particles left (here, or below with `withChildren`).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float time() const { return _time; }

    // Reports that particles hit `other`: kept for GetCollisionEvents and told to the collision
    // handlers on this object. Ignored (false) unless collisions send messages.
    bool RaiseCollision(SceneObject* other, std::vector<ParticleCollisionEvent> events);
    // The last reported hits on `other`, into `events`; their number.
    int GetCollisionEvents(SceneObject* other, std::vector<ParticleCollisionEvent>& events) const;

    // One simulation step (the frame calls it).
    void Simulate(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void ForEach(bool withChildren, F&& action);
    void PlaySelf();
    void Finish();
    void Emit(int count, float lifetime);
    void FireBursts(float from, float to);

    ParticleMainModule _main;
    ParticleEmissionModule _emission;
    ParticleCollisionModule _collision;

    State _state = State::Stopped;
    bool _emitting = false;
    float _time = 0.f;
    float _age = 0.f; // seconds since play, for the start delay
    float _emitCarry = 0.f;
    std::vector<float> _particles; // remaining life of each particle
    struct Hits {
        Ref<SceneObject> other;
        std::vector<ParticleCollisionEvent> events;
    };
    std::vector<Hits> _hits;
};

} // namespace engine
