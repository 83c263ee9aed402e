#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSource;

enum class AudioCallKind { Play, PlayDelayed, PlayOneShot, Stop, Pause, UnPause };

// One thing asked of an audio source, with the source's settings at that moment.
struct AudioCall {
    AudioCallKind kind = AudioCallKind::Play;
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float volume = 1.f;      // the source's volume
    float volumeScale = 1.f; // one-shots only
    float pitch = 1.f;
    float panStereo = 0.f;
    float delay = 0.f;
    bool mute = false;
    Ref<AudioMixerGroup> group;
    double time = 0.0; // unscaled time of the call
};

// What the audio sources were asked to do, as a headless engine plays nothing: the most recent
// calls (at most kRecentCalls, oldest first) and how many there were in all, per engine.
class AudioRecord {
public:
    static constexpr std::size_t kRecentCalls = 256;
    static const std::vector<AudioCall>& RecentCalls();
    static std::size_t CallCount();
    static void Clear();
    static void Add(AudioCall call);
};

} // namespace engine
