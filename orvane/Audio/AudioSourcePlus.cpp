/*
 * Finds an audio source, keeps it, and sends each accepted play request to it with freshly drawn
 * settings. The source is looked for on awake and again at a play while none is held. Requests
 * pass the clip and cooldown checks first, then the source lookup, and only a request that passes
 * them all draws random values and restarts the cooldown.
 */
#include "orvane/Audio/AudioSourcePlus.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "orvane/Extenders/Vector2Extender.h"

#include <cmath>

namespace orvane {

ENGINE_REGISTER_TYPE(AudioSourcePlus)

void AudioSourcePlus::DeclareFields(engine::FieldSet<AudioSourcePlus>& fields) {
    fields.Add("AudioClips", &AudioSourcePlus::AudioClips)
        .Add("PlayOnEnable", &AudioSourcePlus::PlayOnEnable)
        .Add("PlayOneShot", &AudioSourcePlus::PlayOneShot)
        .Add("Delay", &AudioSourcePlus::Delay)
        .Add("Pitch", &AudioSourcePlus::Pitch)
        .Add("StereoPan", &AudioSourcePlus::StereoPan)
        .Add("Cooldown", &AudioSourcePlus::Cooldown);
}

namespace {
// A handle: a source of an engine that has gone reads as none in the next one.
engine::Ref<engine::AudioSource>& Default() {
    static engine::Ref<engine::AudioSource> source;
    return source;
}
} // namespace

engine::AudioSource* AudioSourcePlus::DefaultAudioSource() {
    return Default().Get();
}

void AudioSourcePlus::SetDefaultAudioSource(engine::AudioSource* source) {
    Default() = source;
}

engine::AudioClip* AudioSourcePlus::audioClip() const {
    return AudioClips.empty() ? nullptr : AudioClips.front().Get();
}

void AudioSourcePlus::SetAudioClip(engine::AudioClip* clip) {
    // The list is created with one entry, so front() is valid. A null clip therefore gives a list
    // of one empty entry, not an empty list.
    _singleAudioClip.front() = clip;
    AudioClips = _singleAudioClip;
}

bool AudioSourcePlus::ResolveSource() {
    if (_audioSource) return true;
    engine::AudioSource* source = sceneObject()->GetComponent<engine::AudioSource>();
    if (!source) source = DefaultAudioSource();
    if (!source) return false;
    _audioSource = source;
    // The default source is shared, so this also changes it for the other components that fall
    // back on it.
    source->SetPlayOnAwake(false);
    return true;
}

void AudioSourcePlus::Awake() {
    ResolveSource();
}

void AudioSourcePlus::OnEnable() {
    // Minus infinity makes the elapsed time infinite, so the first play after enabling passes the
    // cooldown check.
    _lastPlayTime = -std::numeric_limits<float>::infinity();
    if (PlayOnEnable) PlayRandomized();
}

void AudioSourcePlus::ResetCooldown() {
    _lastPlayTime = -std::numeric_limits<float>::infinity();
}

void AudioSourcePlus::PlayRandomized(float volumeScale, float pitch) {
    if (AudioClips.empty()) return;
    const float now = engine::Time::UnscaledTime();
    // With a cooldown of 0.15, a play at 10.0 blocks a request at 10.1 and lets one at 10.2
    // through.
    if (now - _lastPlayTime < Cooldown) return;
    // A component made before any default source existed looks for one again; with none it
    // plays nothing.
    if (!ResolveSource()) return;
    engine::AudioSource* source = _audioSource.Get();
    engine::AudioClip* clip =
        AudioClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(AudioClips.size())))]
            .Get();
    source->SetClip(clip);
    if (std::isnan(pitch)) pitch = Vector2Extender::GetRandom(Pitch);
    source->SetPitch(pitch);
    source->SetPanStereo(Vector2Extender::GetRandom(StereoPan));
    if (PlayOneShot)
        source->PlayOneShot(clip, volumeScale);
    else if (Delay == engine::Vector2(0.f, 0.f))
        source->Play();
    else
        source->PlayDelayed(Vector2Extender::GetRandom(Delay));
    // The cooldown counts from the request, so a delayed start uses up part of it.
    _lastPlayTime = now;
}

} // namespace orvane
