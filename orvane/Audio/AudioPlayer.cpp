/*
 * Looks up the source for its mixer group in the Audio singleton at each call and plays the clip
 * there as a one-shot, over whatever that source is playing.
 */
#include "orvane/Audio/AudioPlayer.h"

#include "orvane/Audio/Audio.h"

namespace orvane {

ENGINE_REGISTER_TYPE(AudioPlayer)

void AudioPlayer::DeclareFields(engine::FieldSet<AudioPlayer>& fields) {
    fields.Add("AudioClip", &AudioPlayer::AudioClip)
        .Add("OutputAudioMixerGroup", &AudioPlayer::OutputAudioMixerGroup)
        .Add("VolumeScale", &AudioPlayer::VolumeScale);
}

void AudioPlayer::PlayOneShot() {
    Audio* audio = Audio::Instance();
    if (engine::AudioSource* source = (*audio)[OutputAudioMixerGroup.Get()])
        source->PlayOneShot(AudioClip.Get(), VolumeScale);
}

} // namespace orvane
