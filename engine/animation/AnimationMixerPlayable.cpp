/*
 * Creates mixer nodes with a given number of inputs and keeps the normalisation choice in the
 * graph's node record, where handles to the same node share it.
 */
#include "engine/animation/AnimationMixerPlayable.h"

#include "engine/animation/PlayableGraphData.h"

namespace engine {

AnimationMixerPlayable AnimationMixerPlayable::Create(PlayableGraph graph, int inputCount,
                                                      bool normalizeWeights) {
    AnimationMixerPlayable playable(
        PlayableGraphAccess::CreateNode(graph, PlayableGraphAccess::Kind::Mixer, inputCount));
    // Set here at creation; the mixer's own interface can read the flag later but not change it.
    PlayableGraphAccess::Node(playable).normalizeWeights = normalizeWeights;
    return playable;
}

bool AnimationMixerPlayable::NormalizesWeights() const {
    return PlayableGraphAccess::Node(*this).normalizeWeights;
}

} // namespace engine
