#pragma once

#include "engine/core/Engine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Animator;
struct PlayableGraphData;

// The engine-wide state of animation: the enabled animators and the playable graphs, advanced
// in the frame's animation phase (animators that follow physics in the fixed step). Reached
// through the animation types, not directly.
class AnimationModule final : public EngineModule {
public:
    explicit AnimationModule(Engine& engine);
    ~AnimationModule() override;

    static AnimationModule& Get() { return Engine::Current().Module<AnimationModule>(); }
    static AnimationModule* Find();

    void AddAnimator(Animator* animator);
    void RemoveAnimator(Animator* animator);

    // Graph slots: index 0 is never used, so a default handle is invalid.
    std::vector<std::shared_ptr<PlayableGraphData>>& Graphs() { return _graphs; }
    std::uint32_t AllocateGraph();
    void ReleaseGraph(std::uint32_t slot);

private:
    void UpdateAnimators(bool fixedStep);
    void UpdateGraphs();

    Engine& _engine;
    std::vector<Animator*> _animators;
    std::vector<Animator*> _scratch;
    std::vector<std::shared_ptr<PlayableGraphData>> _graphs;
    std::vector<std::uint32_t> _freeGraphs;
    std::vector<std::uint32_t> _graphScratch;
};

} // namespace engine
