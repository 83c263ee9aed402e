/*
 * Creates clip nodes in a playable graph and reads or changes their settings. The playable is just
 * a handle: the clip and both IK flags live in the graph's node record, which is looked up again
 * on each call, so copies of a handle see the same settings.
 */
#include "engine/animation/AnimationClipPlayable.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/PlayableGraphData.h"

namespace engine {

AnimationClipPlayable AnimationClipPlayable::Create(PlayableGraph graph, AnimationClip* clip) {
    // The node gets no inputs, as a clip is a leaf of the graph.
    AnimationClipPlayable playable(
        PlayableGraphAccess::CreateNode(graph, PlayableGraphAccess::Kind::Clip, 0));
    PlayableGraphAccess::Node(playable).clip = clip;
    return playable;
}

AnimationClip* AnimationClipPlayable::GetAnimationClip() const {
    return PlayableGraphAccess::Node(*this).clip.Get();
}

bool AnimationClipPlayable::GetApplyFootIK() const {
    return PlayableGraphAccess::Node(*this).applyFootIK;
}

void AnimationClipPlayable::SetApplyFootIK(bool value) {
    PlayableGraphAccess::Node(*this).applyFootIK = value;
}

bool AnimationClipPlayable::GetApplyPlayableIK() const {
    return PlayableGraphAccess::Node(*this).applyPlayableIK;
}

void AnimationClipPlayable::SetApplyPlayableIK(bool value) {
    PlayableGraphAccess::Node(*this).applyPlayableIK = value;
}

} // namespace engine
