/*
 * Builds one audio source per mixer group when the singleton awakes, and later answers lookups by
 * group with a linear search, so a lookup before that finds nothing.
 */
#include "orvane/Audio/Audio.h"

namespace orvane {

ENGINE_REGISTER_TYPE(Audio)

void Audio::DeclareFields(engine::FieldSet<Audio>& fields) {
    fields.Add("_audioMixerGroups", &Audio::_audioMixerGroups);
}

void Audio::OnAwake() {
    _audioSources.clear();
    for (const auto& group : _audioMixerGroups) {
        auto* source = sceneObject()->AddComponent<engine::AudioSource>();
        source->SetOutputAudioMixerGroup(group.Get());
        _audioSources.emplace_back(source);
    }
}

engine::AudioSource* Audio::operator[](const engine::AudioMixerGroup* group) const {
    // A group listed twice has two sources; the earlier one is returned.
    for (const auto& source : _audioSources)
        if (source && source->outputAudioMixerGroup() == group) return source.Get();
    return nullptr;
}

} // namespace orvane
