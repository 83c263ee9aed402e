/*
 * Declares a typed handle to a clip node, adding accessors but no data of its own to Playable.
 */
#pragma once

#include "engine/animation/PlayableGraph.h"

namespace engine {

class AnimationClip;

// Plays one clip.
class AnimationClipPlayable : public Playable {
public:
    AnimationClipPlayable() = default;
    // Rewraps an existing handle without checking that its node is of the clip kind.
    explicit AnimationClipPlayable(const Playable& playable) : Playable(playable) {}

    static AnimationClipPlayable Create(PlayableGraph graph, AnimationClip* clip);
    AnimationClip* GetAnimationClip() const;
    bool GetApplyFootIK() const;
    void SetApplyFootIK(bool value);
    bool GetApplyPlayableIK() const;
    void SetApplyPlayableIK(bool value);
};

} // namespace engine
