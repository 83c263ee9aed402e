/*
 * Spawn takes a copy from the pool and gives it its target, Update moves the copy and decides when
 * it goes back, and OnParticleStopped only raises a flag that Update reads. The return to the pool
 * therefore happens in one place, once the flag is set and the sound is silent or missing.
 */
#include "game/FX/HitFX.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "orvane/Pooling/Pool.h"

namespace game {

ENGINE_REGISTER_TYPE(HitFX)

void HitFX::DeclareFields(engine::FieldSet<HitFX>& fields) {
    fields.Add("_mode", &HitFX::_mode);
}

HitFX* HitFX::Spawn(HitFX* original, engine::Transform* target, std::optional<engine::Vector3> hitPosition) {
    if (!engine::IsAlive(original)) return nullptr;
    const engine::Vector3 offset = original->transform()->LocalPosition();
    // A given hit point is used as it is, without the offset. A target at (2, 0, 3) with an offset
    // of (0, 1, 0) gives (2, 1, 3).
    const engine::Vector3 position = original->_mode == Mode::HitPosition && hitPosition
                                         ? *hitPosition
                                         : (target ? target->Position() : engine::Vector3::Zero()) + offset;
    HitFX* copy = orvane::Pool::Instance()->Spawn(original, position, engine::Quaternion::Identity());
    // OnSpawn resets the target and both flags, so they are filled in only after the pool has
    // handed out the copy.
    copy->_target = target;
    copy->_startOffset = offset;
    copy->_hasTarget = target != nullptr;
    copy->_particleStopped = false;
    if (orvane::AudioSourcePlus* sound = copy->_audioSourcePlus.Get()) sound->PlayRandomized();
    return copy;
}

void HitFX::Awake() {
    PoolableParticleFX::Awake();
    _audioSource = GetComponent<engine::AudioSource>();
    _audioSourcePlus = GetComponent<orvane::AudioSourcePlus>();
}

void HitFX::OnSpawn() {
    PoolableParticleFX::OnSpawn();
    // A copy spawned straight through the pool must not inherit the finished state of its last use.
    _target = nullptr;
    _hasTarget = false;
    _particleStopped = false;
}

void HitFX::Update() {
    if (IsOriginal() || IsUnspawned()) return;
    if (_mode == Mode::TrackTarget && _hasTarget) {
        if (engine::Transform* target = _target.Get()) {
            transform()->SetPosition(target->Position() + _startOffset);
        } else {
            // Once the target is gone the copy stays at its last position and plays out there.
            _hasTarget = false;
            _target = nullptr;
        }
    }
    const engine::AudioSource* sound = _audioSource.Get();
    if (_particleStopped && !(sound && sound->IsPlaying())) Unspawn();
}

void HitFX::OnParticleStopped() {
    _particleStopped = true;
}

} // namespace game
