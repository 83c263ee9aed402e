#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

namespace orvane {

// Plays one clip once through the Audio source of a mixer group; editor-set events call it.
class AudioPlayer : public engine::Behaviour {
    ENGINE_OBJECT(AudioPlayer, engine::Behaviour)
public:
    AudioPlayer() = default;
    static void DeclareFields(engine::FieldSet<AudioPlayer>& fields);

    engine::Ref<engine::AudioClip> AudioClip;
    engine::Ref<engine::AudioMixerGroup> OutputAudioMixerGroup;
    // 1, as the editor sets it on a placed component.
    float VolumeScale = 1.f;

    // Nothing plays when no Audio source feeds the group.
    void PlayOneShot();
};

} // namespace orvane
