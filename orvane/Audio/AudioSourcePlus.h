#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <limits>
#include <vector>

namespace orvane {

// The framework's sound primitive: plays one clip drawn from a list on an audio source, with a
// random pitch, stereo pan and start delay, and ignores requests within a cooldown of the last
// play, measured in real time (so it works while game time is stopped).
//
// The random draws of a play, in order: the clip index, the pitch (only when no pitch is given),
// the pan, then the delay (only when the delay range is not zero and not playing one-shots).
class AudioSourcePlus : public engine::Behaviour {
    ENGINE_OBJECT(AudioSourcePlus, engine::Behaviour)
public:
    AudioSourcePlus() = default;
    static void DeclareFields(engine::FieldSet<AudioSourcePlus>& fields);

    std::vector<engine::Ref<engine::AudioClip>> AudioClips;
    bool PlayOnEnable = false;
    // Plays as one-shots at the volume scale, over earlier sounds, instead of as the source's clip.
    bool PlayOneShot = false;
    engine::Vector2 Delay{0.f, 0.f};
    engine::Vector2 Pitch{1.f, 1.f};
    engine::Vector2 StereoPan{0.f, 0.f};
    float Cooldown = 0.15f;

    // The source used by components whose own object has none.
    static engine::AudioSource* DefaultAudioSource();
    static void SetDefaultAudioSource(engine::AudioSource* source);

    // The first clip of the list, or none; writing makes that clip the whole list.
    engine::AudioClip* audioClip() const;
    void SetAudioClip(engine::AudioClip* clip);

    static constexpr float NoPitch = std::numeric_limits<float>::quiet_NaN();
    void PlayRandomized() { PlayRandomized(1.f, NoPitch); }
    void PlayRandomized(float volumeScale) { PlayRandomized(volumeScale, NoPitch); }
    // `volumeScale` is used by one-shots only; a pitch that is a number replaces the drawn one.
    void PlayRandomized(float volumeScale, float pitch);
    void ResetCooldown();

    engine::AudioSource* audioSource() const { return _audioSource.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The object's own source, else the default one; a source taken switches play-on-start off.
    bool ResolveSource();

    float _lastPlayTime = -std::numeric_limits<float>::infinity();
    engine::Ref<engine::AudioSource> _audioSource;
    std::vector<engine::Ref<engine::AudioClip>> _singleAudioClip{engine::Ref<engine::AudioClip>()};
};

} // namespace orvane
