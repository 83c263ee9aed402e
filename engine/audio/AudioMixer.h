#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

// A bus of a mixer that sources send their sound to.
class AudioMixerGroup final : public Asset {
    ENGINE_OBJECT(AudioMixerGroup, Asset)
public:
    AudioMixerGroup() = default;
    static void DeclareFields(FieldSet<AudioMixerGroup>& fields);

    AudioMixer* audioMixer() const;
    void SetAudioMixer(AudioMixer* mixer);

private:
    Ref<AudioMixer> _mixer;
};

// An exposed parameter of a mixer (a level in decibels, a cut-off...), with its value at rest.
struct AudioMixerParameter {
    std::string name;
    float defaultValue = 0.f;

    static void DeclareFields(FieldSet<AudioMixerParameter>& fields);
};

// A mixer, as state: its groups and the current values of its exposed parameters.
class AudioMixer final : public Asset {
    ENGINE_OBJECT(AudioMixer, Asset)
public:
    AudioMixer() = default;
    static void DeclareFields(FieldSet<AudioMixer>& fields);

    // False (and nothing set) for a parameter the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Back to the parameter's value at rest.
    bool ClearFloat(std::string_view name);

    const std::vector<AudioMixerParameter>& ExposedParameters() const { return _parameters; }
    void AddExposedParameter(std::string name, float defaultValue);
    const std::vector<Ref<AudioMixerGroup>>& Groups() const { return _groups; }
    // The group of that name, or none.
    AudioMixerGroup* FindGroup(std::string_view name) const;
    void AddGroup(AudioMixerGroup* group);

    void OnAfterDeserialize() override;

private:
    struct Value {
        std::string name;
        float value;
    };
    std::vector<AudioMixerParameter> _parameters;
    std::vector<Ref<AudioMixerGroup>> _groups;
    std::vector<Value> _values;
};

} // namespace engine
