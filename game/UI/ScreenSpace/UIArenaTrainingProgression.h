#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

#include <vector>

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace game {

// A step gauge of training progress with a trophy at its end. The two step colours are those the
// first two step images were placed with.
class UIArenaTrainingProgression : public engine::Behaviour {
    ENGINE_OBJECT(UIArenaTrainingProgression, engine::Behaviour)
public:
    static constexpr float FillPerStep = 0.33f;
    static constexpr float StepDuration = 1.f;

    UIArenaTrainingProgression() = default;
    static void DeclareFields(engine::FieldSet<UIArenaTrainingProgression>& fields);

    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    // Shows `completedStep` steps done at once.
    void Set(int completedStep);
    // Shows the steps before `completedStep` done, then fills to it and lights its step, or the
    // trophy once every step is done.
    void PlayStep(int completedStep);

protected:
    void Awake() override;

private:
    int StepCount() const { return static_cast<int>(_stepImages.size()); }

    engine::Ref<engine::Image> _fillImage;
    std::vector<engine::Ref<engine::Image>> _stepImages;
    engine::Ref<engine::Image> _trophyImage;
    engine::Color _inactiveStepColor;
    engine::Color _activeStepColor;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

} // namespace game
