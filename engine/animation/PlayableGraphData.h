#pragma once

// The inner state of playable graphs, shared by the graph's sources. Not for use outside
// engine/animation.

#include "engine/animation/PlayableGraph.h"
#include "engine/core/Ref.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;
class Animator;

struct PlayableInput {
    std::int32_t source = -1; // node index, -1 when unconnected
    float weight = 0.f;
};

struct PlayableNodeData {
    std::uint32_t generation = 1;
    bool live = false;
    PlayableGraphAccess::Kind kind = PlayableGraphAccess::Kind::Plain;
    double time = 0.0;
    double speed = 1.0;
    double duration = std::numeric_limits<double>::infinity();
    bool done = false;
    PlayState playState = PlayState::Playing;
    std::vector<PlayableInput> inputs;
    std::int32_t outputNode = -1; // the node this one feeds, -1 when none
    std::int32_t outputPort = -1;
    std::uint64_t visitStamp = 0;
    // Clip nodes.
    Ref<AnimationClip> clip;
    bool applyFootIK = true;
    bool applyPlayableIK = false;
    // Mixer nodes.
    bool normalizeWeights = false;
    // Script nodes.
    std::shared_ptr<PlayableBehaviour> behaviour;
};

struct PlayableOutputData {
    std::string name;
    Ref<Animator> target;
    std::int32_t source = -1;
    std::uint32_t sourceGeneration = 0;
};

struct PlayableGraphData {
    std::uint32_t generation = 1;
    bool live = false;
    std::string name;
    bool playing = false;
    DirectorUpdateMode updateMode = DirectorUpdateMode::GameTime;
    std::vector<PlayableNodeData> nodes;
    std::vector<std::uint32_t> freeNodes;
    std::vector<PlayableOutputData> outputs;
    std::uint64_t stamp = 0;
    int liveNodes = 0;
    int evaluating = 0;                 // nested evaluations in progress
    std::vector<std::uint32_t> visited; // reused by the outermost evaluation
};

} // namespace engine
