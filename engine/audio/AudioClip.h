#pragma once

#include "engine/core/Asset.h"

namespace engine {

// A sound, as state: its length and format. A headless engine keeps no samples.
class AudioClip final : public Asset {
    ENGINE_OBJECT(AudioClip, Asset)
public:
    AudioClip() = default;
    static void DeclareFields(FieldSet<AudioClip>& fields);

    static AudioClip* Create(std::string name, float lengthSeconds, int frequency = 44100, int channels = 2);

    float length() const { return _length; }
    int Frequency() const { return _frequency; }
    int Channels() const { return _channels; }
    int Samples() const { return static_cast<int>(_length * static_cast<float>(_frequency)); }

private:
    float _length = 1.f;
    int _frequency = 44100;
    int _channels = 2;
};

} // namespace engine
