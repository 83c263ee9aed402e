#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "orvane/Audio/AudioSourcePlus.h"
#include "orvane/FX/PoolableParticleFX.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

// The particle effect and sound of one hit at a struck figure. Its template belongs to the
// attacking unit's model; copies come from the pool through Spawn and go back once both their
// particles and their sound have finished, so a sound longer than the particles is never cut.
class HitFX : public orvane::PoolableParticleFX {
    ENGINE_OBJECT(HitFX, orvane::PoolableParticleFX)
public:
    enum class Mode : int {
        // Placed once at the target.
        TargetPosition = 0,
        // Follows the target every frame.
        TrackTarget = 1,
        // Placed at the hit point when one is given, else as TargetPosition.
        HitPosition = 2,
    };

    HitFX() = default;
    static void DeclareFields(engine::FieldSet<HitFX>& fields);

    // Spawns a copy of `original` at `target` (plus the template's local position, its offset)
    // or, in HitPosition mode, at `hitPosition` when given, with no rotation, and plays its hit
    // sound. None, and no sound, for a missing original. A missing target counts as the origin
    // and is not tracked.
    static HitFX* Spawn(HitFX* original, engine::Transform* target,
                        std::optional<engine::Vector3> hitPosition = std::nullopt);

    Mode mode() const { return _mode; }
    void SetMode(Mode mode) { _mode = mode; }
    engine::Transform* Target() const { return _target.Get(); }
    bool HasTarget() const { return _hasTarget; }
    bool IsParticleStopped() const { return _particleStopped; }
    const engine::Vector3& StartOffset() const { return _startOffset; }
    engine::AudioSource* audioSource() const { return _audioSource.Get(); }
    orvane::AudioSourcePlus* audioSourcePlus() const { return _audioSourcePlus.Get(); }

protected:
    void Awake() override;
    void OnSpawn() override;
    void Update() override;
    // Only marks the particles as finished: the copy still waits for its sound.
    void OnParticleStopped() override;

private:
    Mode _mode = Mode::TargetPosition;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<orvane::AudioSourcePlus> _audioSourcePlus;
    engine::Ref<engine::Transform> _target;
    bool _hasTarget = false;
    bool _particleStopped = false;
    engine::Vector3 _startOffset;
};

} // namespace game

namespace engine {
template <>
struct EnumNames<game::HitFX::Mode> {
    static constexpr std::array<std::pair<game::HitFX::Mode, std::string_view>, 3> values{{
        {game::HitFX::Mode::TargetPosition, "TargetPosition"},
        {game::HitFX::Mode::TrackTarget, "TrackTarget"},
        {game::HitFX::Mode::HitPosition, "HitPosition"},
    }};
};
} // namespace engine
