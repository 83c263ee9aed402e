#pragma once

#include "engine/animation/PlayableGraph.h"

namespace engine {

// Which pass of a graph frame a hook runs in.
enum class FrameEvaluationType { Evaluate = 0, Playback = 1 };

struct FrameData {
    float deltaTime = 0.f;
    float weight = 1.f;
    float effectiveSpeed = 1.f;
    FrameEvaluationType evaluationType = FrameEvaluationType::Evaluate;
    int frameId = 0;
};

// The code of a script node. Exceptions thrown by a hook are logged; the frame goes on.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void OnPlayableCreate(Playable playable) { (void)playable; }
    virtual void OnPlayableDestroy(Playable playable) { (void)playable; }
    virtual void OnGraphStart(Playable playable) { (void)playable; }
    virtual void OnGraphStop(Playable playable) { (void)playable; }
    // Runs before the graph's times advance and before the nodes below are prepared.
    virtual void PrepareFrame(Playable playable, const FrameData& info) {
        (void)playable;
        (void)info;
    }
    virtual void ProcessFrame(Playable playable, const FrameData& info) {
        (void)playable;
        (void)info;
    }
};

} // namespace engine
