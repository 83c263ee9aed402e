#pragma once

#include "engine/animation/PlayableGraph.h"

namespace engine {

// Blends its inputs by their weights; with normalisation, by each weight over their total.
class AnimationMixerPlayable : public Playable {
public:
    AnimationMixerPlayable() = default;
    explicit AnimationMixerPlayable(const Playable& playable) : Playable(playable) {}

    static AnimationMixerPlayable Create(PlayableGraph graph, int inputCount = 0,
                                         bool normalizeWeights = false);
    bool NormalizesWeights() const;
};

} // namespace engine
