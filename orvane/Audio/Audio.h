#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "orvane/Utils/Singleton.h"

#include <vector>

namespace orvane {

// One audio source per editor-set mixer group, on an object kept across scene loads.
class Audio : public Singleton<Audio> {
    ENGINE_OBJECT(Audio, orvane::Singleton<Audio>)
public:
    Audio() = default;
    static void DeclareFields(engine::FieldSet<Audio>& fields);

    bool UseDontDestroyOnLoad() const override { return true; }

    // The first source that sends to the group, or none.
    engine::AudioSource* operator[](const engine::AudioMixerGroup* group) const;

protected:
    void OnAwake() override;

private:
    std::vector<engine::Ref<engine::AudioMixerGroup>> _audioMixerGroups;
    std::vector<engine::Ref<engine::AudioSource>> _audioSources;
};

} // namespace orvane
