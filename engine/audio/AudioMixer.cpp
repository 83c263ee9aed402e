/*
 * Keeps a mixer's parameters in two lists: the declared ones with their defaults, which are
 * registered as fields, and the current values, which are not and are rebuilt from the defaults
 * after loading. Both are searched by exact name, and setting a value leaves its default
 * untouched. Groups are linked both ways, the mixer listing the group and the group pointing back.
 */
#include "engine/audio/AudioMixer.h"

namespace engine {

ENGINE_REGISTER_TYPE(AudioMixerGroup)
ENGINE_REGISTER_TYPE(AudioMixer)

void AudioMixerGroup::DeclareFields(FieldSet<AudioMixerGroup>& fields) {
    fields.Add("audioMixer", &AudioMixerGroup::_mixer);
}

AudioMixer* AudioMixerGroup::audioMixer() const {
    return _mixer.Get();
}

void AudioMixerGroup::SetAudioMixer(AudioMixer* mixer) {
    _mixer = mixer;
}

void AudioMixerParameter::DeclareFields(FieldSet<AudioMixerParameter>& fields) {
    fields.Add("name", &AudioMixerParameter::name).Add("defaultValue", &AudioMixerParameter::defaultValue);
}

void AudioMixer::DeclareFields(FieldSet<AudioMixer>& fields) {
    fields.Add("exposedParameters", &AudioMixer::_parameters).Add("groups", &AudioMixer::_groups);
}

// Clearing first means values set earlier are lost and a repeated load doesn't pile up entries.
void AudioMixer::OnAfterDeserialize() {
    _values.clear();
    for (const auto& p : _parameters)
        _values.push_back(Value{p.name, p.defaultValue});
}

void AudioMixer::AddExposedParameter(std::string name, float defaultValue) {
    // Names must differ because the lookups stop at the first match.
    for (const auto& p : _parameters)
        if (p.name == name) throw ArgumentException("The mixer already exposes \"" + name + "\".");
    // The name is copied here before the next line moves it away; swapping the two would store an
    // empty or unspecified name.
    _values.push_back(Value{name, defaultValue});
    _parameters.push_back(AudioMixerParameter{std::move(name), defaultValue});
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    for (auto& v : _values)
        if (v.name == name) {
            v.value = value;
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    for (const auto& v : _values)
        if (v.name == name) {
            value = v.value;
            return true;
        }
    return false;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    // With a default of -10 and a current value of 0, this puts -10 back.
    for (const auto& p : _parameters)
        if (p.name == name) return SetFloat(name, p.defaultValue);
    return false;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& g : _groups)
        if (g && g->Name() == name) return g.Get();
    return nullptr;
}

void AudioMixer::AddGroup(AudioMixerGroup* group) {
    if (!group) throw ArgumentNullException("group");
    _groups.emplace_back(group);
    group->SetAudioMixer(this);
}

} // namespace engine
