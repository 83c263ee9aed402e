/*
 * Advances playable graphs and enabled animators from two engine systems, one in the animation
 * phase and one in the fixed step. Graphs live in numbered slots with a generation, so a released
 * slot can be reused without old handles reaching the new graph. Both update passes work from a
 * list taken beforehand and check each entry again before using it, because updating one entry may
 * change the others.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableGraph.h"
#include "engine/animation/PlayableGraphData.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

AnimationModule::AnimationModule(Engine& engine) : _engine(engine) {
    _graphs.emplace_back(); // slot 0 stays empty
    // Within the animation phase graphs advance before animators.
    _engine.AddSystem(FramePhase::Animation, 0, [this] {
        UpdateGraphs();
        UpdateAnimators(false);
    });
    _engine.AddSystem(FramePhase::FixedUpdate, 0, [this] { UpdateAnimators(true); });
}

AnimationModule::~AnimationModule() = default;

AnimationModule* AnimationModule::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindModule<AnimationModule>() : nullptr;
}

// Adding the same animator twice has no effect, so it is not updated twice in a pass.
void AnimationModule::AddAnimator(Animator* animator) {
    if (std::find(_animators.begin(), _animators.end(), animator) == _animators.end())
        _animators.push_back(animator);
}

void AnimationModule::RemoveAnimator(Animator* animator) {
    std::erase(_animators, animator);
}

std::uint32_t AnimationModule::AllocateGraph() {
    // Released slots are reused first, the latest one before the others; their fresh record was
    // already put in place by ReleaseGraph.
    if (!_freeGraphs.empty()) {
        std::uint32_t slot = _freeGraphs.back();
        _freeGraphs.pop_back();
        return slot;
    }
    _graphs.push_back(std::make_shared<PlayableGraphData>());
    return static_cast<std::uint32_t>(_graphs.size() - 1);
}

void AnimationModule::ReleaseGraph(std::uint32_t slot) {
    // A fresh record under the next generation: handles to the old graph now read as invalid,
    // while code still running inside it keeps the old record alive.
    auto fresh = std::make_shared<PlayableGraphData>();
    // A handle to slot 3 at generation 1 stops matching once the slot holds generation 2.
    fresh->generation = _graphs[slot]->generation + 1;
    _graphs[slot] = std::move(fresh);
    _freeGraphs.push_back(slot);
}

void AnimationModule::UpdateAnimators(bool fixedStep) {
    // Callbacks may enable, disable or destroy animators; the frame visits those enabled at its start.
    _scratch.assign(_animators.begin(), _animators.end());
    for (Animator* animator : _scratch) {
        // The alive test comes first, as an earlier animator's update may have destroyed this one.
        if (!IsAlive(animator) || !animator->IsActiveAndEnabled()) continue;
        const bool physics = animator->updateMode() == AnimatorUpdateMode::AnimatePhysics;
        // Each animator belongs to one of the two passes: those that follow physics to the fixed
        // step, the rest to the animation phase.
        if (physics != fixedStep) continue;
        float delta = Time::DeltaTime();
        if (fixedStep)
            delta = Time::FixedDeltaTime();
        else if (animator->updateMode() == AnimatorUpdateMode::UnscaledTime)
            delta = Time::UnscaledDeltaTime();
        animator->Update(delta);
    }
}

void AnimationModule::UpdateGraphs() {
    _graphScratch.clear();
    // Starts at 1 because slot 0 holds a null pointer. Collecting slot numbers first keeps the
    // loop below valid if an evaluation adds graphs and the vector reallocates.
    for (std::uint32_t slot = 1; slot < _graphs.size(); ++slot)
        if (_graphs[slot]->live && _graphs[slot]->playing) _graphScratch.push_back(slot);
    for (std::uint32_t slot : _graphScratch) {
        PlayableGraphData& data = *_graphs[slot];
        // An earlier graph's evaluation may have stopped or released this one since it was listed.
        if (!data.live || !data.playing) continue;
        float delta;
        if (data.updateMode == DirectorUpdateMode::GameTime)
            delta = Time::DeltaTime();
        else if (data.updateMode == DirectorUpdateMode::UnscaledGameTime)
            delta = Time::UnscaledDeltaTime();
        else
            continue;
        PlayableGraphAccess::GraphHandle(slot, data.generation).Evaluate(delta);
    }
}

} // namespace engine
