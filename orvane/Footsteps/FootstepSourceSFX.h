#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "orvane/Utils/PriorityQueue.h"

#include <memory>
#include <vector>

namespace orvane {

class AudioSourcePlus;

// A character's step and landing sounds. Surfaces register clip lists while the character stands
// on them; each source plays the list of the highest priority (among equals, the one registered
// last). Until the first registration a source plays the clips set on it in the editor; once
// the last list is gone it plays nothing. Steps are played by animation events calling `Step` on
// the listener this component adds next to the character's animator.
class FootstepSourceSFX : public engine::Behaviour {
    ENGINE_OBJECT(FootstepSourceSFX, engine::Behaviour)
public:
    using AudioClipArray = std::vector<engine::Ref<engine::AudioClip>>;
    // Lists are told apart by identity, not by their clips.
    using SharedAudioClipArray = std::shared_ptr<const AudioClipArray>;

    struct PrioritySFX : IPriorityQueueItemStruct<PrioritySFX> {
        int priority = 0;
        SharedAudioClipArray AudioClips;
        int Priority() const { return priority; }
        bool operator==(const PrioritySFX&) const = default;
    };

    // On the animator's object: animation events call Step by name.
    class AnimationEventListener : public engine::Behaviour {
        ENGINE_OBJECT(AnimationEventListener, engine::Behaviour)
    public:
        AnimationEventListener() = default;
        engine::Ref<orvane::AudioSourcePlus> AudioSourcePlus;
        void Step();
    };

    FootstepSourceSFX() = default;
    static void DeclareFields(engine::FieldSet<FootstepSourceSFX>& fields);

    void RegisterFootstepSFX(const SharedAudioClipArray& audioClips, int priority);
    void RegisterLandingSFX(const SharedAudioClipArray& landingAudioClips, int priority);
    void UnregisterFootstepSFX(const SharedAudioClipArray& audioClips);
    void UnregisterLandingSFX(const SharedAudioClipArray& audioClips);

    void PlayLandSFX();

protected:
    void Awake() override;

private:
    struct Channel {
        PriorityQueue<PrioritySFX> queue;
        std::vector<SharedAudioClipArray> registered;
    };
    static void Register(Channel& channel, orvane::AudioSourcePlus* source, const SharedAudioClipArray& clips,
                         int priority);
    static void Unregister(Channel& channel, orvane::AudioSourcePlus* source,
                           const SharedAudioClipArray& clips);
    static void Refresh(const Channel& channel, orvane::AudioSourcePlus* source);

    engine::Ref<orvane::AudioSourcePlus> _landingAudioSourcePlus;
    engine::Ref<orvane::AudioSourcePlus> _footstepsAudioSourcePlus;
    Channel _footsteps;
    Channel _landings;
};

} // namespace orvane
