#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRecord.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

template <class T>
class FieldSet;

// A sound source, as state and a record of calls (AudioRecord). Sounds run on unscaled time:
// the main clip plays from its (delayed) start for its length over |pitch| unless it loops;
// one-shots overlap it and each other. Enabling a source with `playOnAwake` plays its clip;
// disabling it stops everything.
class AudioSource final : public Behaviour {
    ENGINE_OBJECT(AudioSource, Behaviour)
public:
    AudioSource() = default;
    static void DeclareFields(FieldSet<AudioSource>& fields);

    AudioClip* clip() const { return _clip.Get(); }
    void SetClip(AudioClip* clip) { _clip = clip; }
    float Volume() const { return _volume; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    // Clamped to [-3, 3].
    void SetPitch(float pitch);
    float PanStereo() const { return _panStereo; }
    // Clamped to [-1 (left), 1 (right)].
    void SetPanStereo(float pan);
    bool Mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    AudioMixerGroup* outputAudioMixerGroup() const { return _output.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group) { _output = group; }

    // Restarts the main clip now, or after `delay` seconds.
    void Play();
    void PlayDelayed(float delay);
    // Plays `clip` once over whatever plays, at the source's volume times `volumeScale`.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();

    // The main clip is scheduled or sounding, or a one-shot is sounding (and not paused).
    bool IsPlaying() const;
    // Seconds into the main clip (0 before its start).
    float time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Record(AudioCallKind kind, AudioClip* clip, float delay, float volumeScale) const;
    double Now() const;
    double EndOf(const AudioClip* clip, double start) const;

    Ref<AudioClip> _clip;
    float _volume = 1.f;
    float _pitch = 1.f;
    float _panStereo = 0.f;
    bool _mute = false;
    bool _loop = false;
    bool _playOnAwake = true;
    Ref<AudioMixerGroup> _output;

    bool _mainPlaying = false;
    double _mainStart = 0.0; // when the main clip starts (after its delay)
    double _mainEnd = 0.0;
    std::vector<double> _oneShotEnds;
    bool _paused = false;
    double _pausedAt = 0.0;
};

} // namespace engine
