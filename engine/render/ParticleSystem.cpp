/*
 * Runs a particle system whose particles are nothing but remaining lifetimes in a list. Enabling a
 * system enters it in the render module's list, and PlaySelf sets its clocks going. While the
 * state is Playing, Simulate ages the particles, then emits new ones by rate and bursts, and calls
 * Finish once emission is off and no particle is left. Stop therefore only switches emission off,
 * and Finish resets the state and runs the stop action. Collisions are separate: RaiseCollision
 * stores the events per other object, then tells the handlers, which can read them through
 * GetCollisionEvents.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystemHandlers.h"
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {

ENGINE_REGISTER_TYPE(ParticleSystem)

void ParticleMainModule::DeclareFields(FieldSet<ParticleMainModule>& fields) {
    fields.Add("duration", &ParticleMainModule::duration)
        .Add("loop", &ParticleMainModule::loop)
        .Add("startDelay", &ParticleMainModule::startDelay)
        .Add("startLifetime", &ParticleMainModule::startLifetime)
        .Add("playOnAwake", &ParticleMainModule::playOnAwake)
        .Add("simulationSpeed", &ParticleMainModule::simulationSpeed)
        .Add("useUnscaledTime", &ParticleMainModule::useUnscaledTime)
        .Add("maxParticles", &ParticleMainModule::maxParticles)
        .Add("stopAction", &ParticleMainModule::stopAction);
}

void ParticleBurst::DeclareFields(FieldSet<ParticleBurst>& fields) {
    fields.Add("time", &ParticleBurst::time).Add("count", &ParticleBurst::count);
}

void ParticleEmissionModule::DeclareFields(FieldSet<ParticleEmissionModule>& fields) {
    fields.Add("enabled", &ParticleEmissionModule::enabled)
        .Add("rateOverTime", &ParticleEmissionModule::rateOverTime)
        .Add("bursts", &ParticleEmissionModule::bursts);
}

void ParticleCollisionModule::DeclareFields(FieldSet<ParticleCollisionModule>& fields) {
    fields.Add("enabled", &ParticleCollisionModule::enabled)
        .Add("sendCollisionMessages", &ParticleCollisionModule::sendCollisionMessages);
}

void ParticleSystem::DeclareFields(FieldSet<ParticleSystem>& fields) {
    // These are settings only; playback state, clocks and living particles are not declared as
    // content.
    fields.Add("main", &ParticleSystem::_main)
        .Add("emission", &ParticleSystem::_emission)
        .Add("collision", &ParticleSystem::_collision);
}

// ---- Lifecycle -------------------------------------------------------------------------------

void ParticleSystem::OnEnable() {
    auto& systems = RenderModule::Get().ParticleSystems();
    // The search keeps the system from being listed twice.
    if (std::find(systems.begin(), systems.end(), this) == systems.end()) systems.push_back(this);
    if (_main.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    if (RenderModule* module = RenderModule::Find()) std::erase(module->ParticleSystems(), this);
    // Disabling stops at once and bypasses Finish, so no stop action runs.
    _state = State::Stopped;
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::OnDestroy() {
    if (RenderModule* module = RenderModule::Find()) std::erase(module->ParticleSystems(), this);
}

// ---- Control ---------------------------------------------------------------------------------

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& action) {
    // With children, the action reaches just the systems in the returned list; there is no
    // separate call for this one.
    if (!withChildren) {
        action(this);
        return;
    }
    for (ParticleSystem* system : sceneObject()->GetComponentsInChildren<ParticleSystem>())
        action(system);
}

void ParticleSystem::PlaySelf() {
    if (!IsActiveAndEnabled()) return;
    // Resuming leaves clocks and emission untouched, so a system paused while its last particles
    // die out does not start emitting again.
    if (_state == State::Paused) {
        _state = State::Playing;
        return;
    }
    if (_state == State::Stopped) {
        _time = 0.f;
        _age = 0.f;
        _emitCarry = 0.f;
        _state = State::Playing;
        _emitting = true;
        return;
    }
    // Still playing, but emission has ended. _age is kept, so the start delay is not waited for
    // again. A one-shot that reached its duration is rewound, or the next step would end it at
    // once; one stopped at 2 of 5 seconds goes on from 2.
    if (!_emitting) {
        _emitting = true;
        if (!_main.loop && _time >= _main.duration) _time = 0.f;
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* s) { s->PlaySelf(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* s) {
        if (s->_state == State::Playing) s->_state = State::Paused;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem* s) {
        // A stopped system is skipped, so its stop action does not run a second time. A paused one
        // is set playing below, because Simulate ignores other states and would never finish it.
        if (s->_state == State::Stopped) return;
        // The stop itself completes in the next step, which runs the stop action.
        s->_state = State::Playing;
        s->_emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s->_particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem* s) { s->_particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    Emit(count, _main.startLifetime);
}

void ParticleSystem::Emit(int count, float lifetime) {
    // Particles above the limit are dropped, not queued: with maxParticles 100 and 98 alive,
    // Emit(5) adds 2. A count of zero or less adds none.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _main.maxParticles; ++i)
        _particles.push_back(lifetime);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A playing system counts as alive even with no particles, for instance during its start
    // delay, and a paused one as long as it holds some.
    if (_state == State::Playing || !_particles.empty()) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* system : sceneObject()->GetComponentsInChildren<ParticleSystem>())
        if (system != this && (system->_state == State::Playing || !system->_particles.empty())) return true;
    return false;
}

// ---- Simulation ------------------------------------------------------------------------------

void ParticleSystem::FireBursts(float from, float to) {
    if (!_emission.enabled) return;
    // The range includes from and excludes to, so a burst on the border of two steps fires once,
    // in the later one. A burst timed exactly at the duration does not fire.
    for (const ParticleBurst& burst : _emission.bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (_state != State::Playing) return;
    const float dt = deltaTime * _main.simulationSpeed;
    // Ageing comes before emission, so new particles keep their full lifetime in the step that
    // creates them and the dead ones have already made room under maxParticles.
    for (float& life : _particles)
        life -= dt;
    std::erase_if(_particles, [](float life) { return life <= 0.f; });

    if (_emitting) {
        // With a start delay of 1, an age of 0.9 and a step of 0.25, the age becomes 1.15 and only
        // 0.15 of the step is active.
        const float before = _age;
        _age += dt;
        // Only the part of the step after the start delay emits.
        const float active = std::min(dt, std::max(0.f, _age - std::max(before, _main.startDelay)));
        if (active > 0.f) {
            if (_emission.enabled && _emission.rateOverTime > 0.f) {
                // The fraction is carried over so that low rates still emit: at rate 10 and 0.25
                // active seconds, 2.5 gives 2 particles and leaves 0.5, and the next such step
                // gives 3.
                _emitCarry += _emission.rateOverTime * active;
                const float whole = std::floor(_emitCarry);
                _emitCarry -= whole;
                Emit(static_cast<int>(whole));
            }
            const float duration = _main.duration;
            float from = _time;
            _time += active;
            // Without a positive duration emission ends after this one step and no bursts fire.
            // This also keeps the wrapping loop below from running forever.
            if (duration <= 0.f) {
                _emitting = false;
            } else if (_time < duration) {
                FireBursts(from, _time);
            } else if (!_main.loop) {
                FireBursts(from, duration);
                // PlaySelf compares the time with the duration to tell that a one-shot has run
                // through.
                _time = duration;
                _emitting = false;
            } else {
                // A long step may cover several cycles. With duration 2, from 1.5 and 3 active
                // seconds, the time is 4.5: bursts fire for 1.5 to 2, then 0 to 2, and after the
                // loop for 0 to 0.5.
                while (_time >= duration) {
                    FireBursts(from, duration);
                    _time -= duration;
                    from = 0.f;
                }
                FireBursts(0.f, _time);
            }
        }
    }
    // This stands outside the emission block so that systems whose emission ended earlier are also
    // finished once their last particle dies.
    if (!_emitting && _particles.empty()) Finish();
}

void ParticleSystem::Finish() {
    // The state is reset before the action runs, so a handler that calls Play from its callback
    // starts a fresh run.
    _state = State::Stopped;
    _time = 0.f;
    _age = 0.f;
    switch (_main.stopAction) {
    case ParticleSystemStopAction::None:
        break;
    case ParticleSystemStopAction::Disable:
        sceneObject()->SetActive(false);
        break;
    case ParticleSystemStopAction::Destroy:
        Object::Destroy(sceneObject());
        break;
    case ParticleSystemStopAction::Callback: {
        SceneObject* object = sceneObject();
        // The count is read again on each pass, as a handler may add or remove components. An
        // exception is logged against its component and the remaining handlers still run.
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            Component* component = object->GetComponentAt(i);
            auto* handler = dynamic_cast<IParticleSystemStoppedHandler*>(component);
            if (!handler || component->IsDestroyed()) continue;
            try {
                handler->OnParticleSystemStopped();
            } catch (const std::exception& e) {
                Debug::LogException(e, component);
            } catch (...) {
                Debug::LogException(std::current_exception(), component);
            }
        }
        break;
    }
    }
}

// ---- Collisions ------------------------------------------------------------------------------

bool ParticleSystem::RaiseCollision(SceneObject* other, std::vector<ParticleCollisionEvent> events) {
    // Nothing is recorded or sent in these cases. The engine:: prefix is needed, as the member
    // IsAlive would otherwise hide the free function.
    if (!_collision.enabled || !_collision.sendCollisionMessages || !engine::IsAlive(other)) return false;
    // Entries whose object is gone are dropped here, which keeps the list from growing with dead
    // objects.
    std::erase_if(_hits, [](const Hits& h) { return !h.other; });
    auto it =
        std::find_if(_hits.begin(), _hits.end(), [other](const Hits& h) { return h.other.Get() == other; });
    // One entry is kept per object, and new events replace the old ones. This happens before the
    // handlers are called, so they read the events of this collision.
    if (it == _hits.end())
        _hits.push_back(Hits{other, std::move(events)});
    else
        it->events = std::move(events);
    SceneObject* object = sceneObject();
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        auto* handler = dynamic_cast<IParticleCollisionHandler*>(component);
        if (!handler || component->IsDestroyed()) continue;
        try {
            handler->OnParticleCollision(other);
        } catch (const std::exception& e) {
            Debug::LogException(e, component);
        } catch (...) {
            Debug::LogException(std::current_exception(), component);
        }
    }
    return true;
}

int ParticleSystem::GetCollisionEvents(SceneObject* other,
                                       std::vector<ParticleCollisionEvent>& events) const {
    events.clear();
    // The test on other keeps a null argument from matching an entry whose object is gone. Without
    // a match the cleared list gives 0.
    for (const Hits& h : _hits)
        if (h.other.Get() == other && other) events = h.events;
    return static_cast<int>(events.size());
}

} // namespace engine
