/*
 * A value type whose whole state is a PlayableGraph and an index: other code can default-construct
 * one, with index 0, or get one from Create, because the constructor that takes an index is
 * private.
 */
#pragma once

#include "engine/animation/PlayableGraph.h"

#include <cstdint>
#include <string>

namespace engine {

class Animator;

// Hands a node's clips to an animator.
class AnimationPlayableOutput {
public:
    AnimationPlayableOutput() = default;
    static AnimationPlayableOutput Create(PlayableGraph graph, std::string name, Animator* target);

    bool IsOutputValid() const;
    Playable GetSourcePlayable() const;
    void SetSourcePlayable(const Playable& source, int port = 0);
    Animator* GetTarget() const;
    void SetTarget(Animator* target);

private:
    AnimationPlayableOutput(PlayableGraph graph, std::uint32_t index) : _graph(graph), _index(index) {}
    PlayableGraph _graph;
    std::uint32_t _index = 0;
};

} // namespace engine
