/*
 * Keeps one channel for steps and one for landings, each pairing a queue of clip lists with a
 * record of what is registered. Register and Unregister change the channel and then call Refresh,
 * which copies the winning list into that channel's audio source. Playback only tells the source
 * to play, so a change of surface takes effect at the next step or landing.
 */
#include "orvane/Footsteps/FootstepSourceSFX.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CallableMethods.h"
#include "orvane/Audio/AudioSourcePlus.h"
#include "orvane/Extenders/SceneObjectExtender.h"

#include <algorithm>

namespace orvane {

// The registered method names are what outside callers such as animation events use, so renaming a
// method here breaks them.
ENGINE_REGISTER_TYPE(FootstepSourceSFX)
ENGINE_REGISTER_TYPE(FootstepSourceSFX::AnimationEventListener)
ENGINE_REGISTER_METHOD(FootstepSourceSFX::AnimationEventListener, Step)
ENGINE_REGISTER_METHOD(FootstepSourceSFX, PlayLandSFX)

void FootstepSourceSFX::AnimationEventListener::Step() {
    if (orvane::AudioSourcePlus* source = AudioSourcePlus.Get()) source->PlayRandomized();
}

void FootstepSourceSFX::DeclareFields(engine::FieldSet<FootstepSourceSFX>& fields) {
    fields.Add("_landingAudioSourcePlus", &FootstepSourceSFX::_landingAudioSourcePlus)
        .Add("_footstepsAudioSourcePlus", &FootstepSourceSFX::_footstepsAudioSourcePlus);
}

void FootstepSourceSFX::Awake() {
    // Without an animator below this object no listener is added, so steps stay silent while
    // landings still play.
    engine::Animator* animator = GetComponentInChildren<engine::Animator>();
    if (!animator) return;
    auto* listener = SceneObjectExtender::GetOrAddComponent<AnimationEventListener>(animator->sceneObject());
    // The listener shares the source itself, so later clip changes reach it without being wired
    // again.
    listener->AudioSourcePlus = _footstepsAudioSourcePlus;
}

void FootstepSourceSFX::RegisterFootstepSFX(const SharedAudioClipArray& audioClips, int priority) {
    Register(_footsteps, _footstepsAudioSourcePlus.Get(), audioClips, priority);
}

void FootstepSourceSFX::RegisterLandingSFX(const SharedAudioClipArray& landingAudioClips, int priority) {
    Register(_landings, _landingAudioSourcePlus.Get(), landingAudioClips, priority);
}

void FootstepSourceSFX::UnregisterFootstepSFX(const SharedAudioClipArray& audioClips) {
    Unregister(_footsteps, _footstepsAudioSourcePlus.Get(), audioClips);
}

void FootstepSourceSFX::UnregisterLandingSFX(const SharedAudioClipArray& audioClips) {
    Unregister(_landings, _landingAudioSourcePlus.Get(), audioClips);
}

void FootstepSourceSFX::PlayLandSFX() {
    if (orvane::AudioSourcePlus* source = _landingAudioSourcePlus.Get()) source->PlayRandomized();
}

void FootstepSourceSFX::Register(Channel& channel, orvane::AudioSourcePlus* source,
                                 const SharedAudioClipArray& clips, int priority) {
    // A list already registered keeps its first priority; to change it, unregister the list first.
    if (std::find(channel.registered.begin(), channel.registered.end(), clips) != channel.registered.end())
        return;
    PrioritySFX entry;
    entry.priority = priority;
    entry.AudioClips = clips;
    channel.queue.Add(entry);
    channel.registered.push_back(clips);
    Refresh(channel, source);
}

void FootstepSourceSFX::Unregister(Channel& channel, orvane::AudioSourcePlus* source,
                                   const SharedAudioClipArray& clips) {
    for (int i = 0; i < channel.queue.Count(); ++i)
        if (channel.queue[i].AudioClips == clips) {
            // Register admits a list once, so the search can stop at the first match.
            channel.queue.RemoveAt(i);
            break;
        }
    std::erase(channel.registered, clips);
    Refresh(channel, source);
}

void FootstepSourceSFX::Refresh(const Channel& channel, orvane::AudioSourcePlus* source) {
    if (!source) return;
    // With A at priority 1 and B at 5, B's clips are copied; unregistering B brings A's back. A
    // null list that wins clears the clips, as an empty queue does.
    if (channel.queue.Count() == 0)
        source->AudioClips.clear();
    else if (const SharedAudioClipArray& clips = channel.queue.Last().AudioClips)
        source->AudioClips = *clips;
    else
        source->AudioClips.clear();
}

} // namespace orvane
