/*
 * Builds sound clips from a length and a format, and names the fields under which those three
 * values are declared.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Codec.h"

#include <cmath>

namespace engine {

ENGINE_REGISTER_TYPE(AudioClip)

void AudioClip::DeclareFields(FieldSet<AudioClip>& fields) {
    fields.Add("length", &AudioClip::_length)
        .Add("frequency", &AudioClip::_frequency)
        .Add("channels", &AudioClip::_channels);
}

AudioClip* AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
    // Written as a negation so that NaN is refused too. Zero length passes. The checks come before
    // Asset::Create, so a bad argument creates nothing.
    if (!(lengthSeconds >= 0.f) || std::isinf(lengthSeconds))
        throw ArgumentOutOfRangeException("lengthSeconds");
    if (frequency <= 0) throw ArgumentOutOfRangeException("frequency");
    if (channels <= 0) throw ArgumentOutOfRangeException("channels");
    auto* clip = Asset::Create<AudioClip>(std::move(name));
    clip->_length = lengthSeconds;
    clip->_frequency = frequency;
    clip->_channels = channels;
    return clip;
}

} // namespace engine
