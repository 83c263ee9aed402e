/*
 * Models playback with timestamps rather than sound. Starting a clip works out the moment it ends,
 * and the queries compare the stored moments with the unscaled clock, so no per-frame update is
 * needed. Each request is logged before it is checked, so even one refused on a disabled source
 * appears in the record.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioRecord.h"
#include "engine/core/Codec.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

ENGINE_REGISTER_TYPE(AudioSource)

void AudioSource::DeclareFields(FieldSet<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::_clip)
        .Add("volume", &AudioSource::_volume)
        .Add("pitch", &AudioSource::_pitch)
        .Add("panStereo", &AudioSource::_panStereo)
        .Add("mute", &AudioSource::_mute)
        .Add("loop", &AudioSource::_loop)
        .Add("playOnAwake", &AudioSource::_playOnAwake)
        .Add("outputAudioMixerGroup", &AudioSource::_output);
}

void AudioSource::SetVolume(float volume) {
    _volume = Mathf::Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = Mathf::Clamp(pitch, -3.f, 3.f);
}

void AudioSource::SetPanStereo(float pan) {
    _panStereo = Mathf::Clamp(pan, -1.f, 1.f);
}

double AudioSource::Now() const {
    return static_cast<double>(Time::UnscaledTime());
}

double AudioSource::EndOf(const AudioClip* clip, double start) const {
    // The sign of the pitch is ignored: a 3 s clip at pitch -1.5 lasts 2 s. At pitch 0, or without
    // a clip, the end is never reached.
    const float rate = std::fabs(_pitch);
    if (!clip || rate == 0.f) return std::numeric_limits<double>::infinity();
    return start + static_cast<double>(clip->length() / rate);
}

void AudioSource::Record(AudioCallKind kind, AudioClip* clip, float delay, float volumeScale) const {
    AudioCall call;
    call.kind = kind;
    call.source = const_cast<AudioSource*>(this);
    call.clip = clip;
    call.volume = _volume;
    call.volumeScale = volumeScale;
    call.pitch = _pitch;
    call.panStereo = _panStereo;
    call.delay = delay;
    call.mute = _mute;
    call.group = _output;
    call.time = Now();
    AudioRecord::Add(std::move(call));
}

void AudioSource::Play() {
    PlayDelayed(0.f);
}

void AudioSource::PlayDelayed(float delay) {
    // A negative delay becomes 0, and is then recorded as a plain Play.
    delay = std::max(0.f, delay);
    Record(delay > 0.f ? AudioCallKind::PlayDelayed : AudioCallKind::Play, _clip.Get(), delay, 1.f);
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("Cannot play a disabled audio source.", this);
        return;
    }
    if (!_clip) return;
    _paused = false;
    _mainPlaying = true;
    _mainStart = Now() + delay;
    _mainEnd = _loop ? std::numeric_limits<double>::infinity() : EndOf(_clip.Get(), _mainStart);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    Record(AudioCallKind::PlayOneShot, clip, 0.f, volumeScale);
    if (!IsActiveAndEnabled()) {
        Debug::LogWarning("Cannot play a disabled audio source.", this);
        return;
    }
    if (!clip) return;
    _oneShotEnds.push_back(EndOf(clip, Now()));
}

void AudioSource::Stop() {
    Record(AudioCallKind::Stop, _clip.Get(), 0.f, 1.f);
    _mainPlaying = false;
    _oneShotEnds.clear();
    _paused = false;
}

void AudioSource::Pause() {
    Record(AudioCallKind::Pause, _clip.Get(), 0.f, 1.f);
    // A second Pause must not move _pausedAt, or UnPause would shift by only part of the pause.
    if (_paused) return;
    _paused = true;
    _pausedAt = Now();
}

void AudioSource::UnPause() {
    Record(AudioCallKind::UnPause, _clip.Get(), 0.f, 1.f);
    if (!_paused) return;
    _paused = false;
    // What was left to play is played from now.
    const double shift = Now() - _pausedAt;
    // Start and end move together, so the position is kept: started at 10, paused at 12 and
    // resumed at 20, the start becomes 18 and 2 s remain elapsed. An infinite end stays infinite.
    _mainStart += shift;
    _mainEnd += shift;
    for (double& end : _oneShotEnds)
        end += shift;
}

bool AudioSource::IsPlaying() const {
    if (_paused) return false;
    const double now = Now();
    // _mainPlaying stays set after the clip runs out, so the end time decides. The start isn't
    // tested, which is why a delayed clip already counts.
    if (_mainPlaying && now < _mainEnd) return true;
    for (double end : _oneShotEnds)
        if (now < end) return true;
    return false;
}

float AudioSource::time() const {
    if (!_mainPlaying) return 0.f;
    const double at = _paused ? _pausedAt : Now();
    if (at <= _mainStart) return 0.f;
    double elapsed = (at - _mainStart) * std::fabs(_pitch);
    const AudioClip* clip = _clip.Get();
    const double length = clip ? clip->length() : 0.0;
    // For a 3 s clip, 7 s of elapsed playback gives 1 when looping and 3 otherwise. The length
    // test keeps fmod from a zero divisor, which would yield NaN.
    if (length > 0.0) elapsed = _loop ? std::fmod(elapsed, length) : std::min(elapsed, length);
    return static_cast<float>(elapsed);
}

void AudioSource::OnEnable() {
    // Testing the clip here keeps a source without one from logging a Play.
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
    // Resets the state directly instead of calling Stop, so disabling adds no Stop call to the
    // record.
    _mainPlaying = false;
    _oneShotEnds.clear();
    _paused = false;
}

} // namespace engine
