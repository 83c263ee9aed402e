/*
 * Draws training progress as a fill bar, a row of step images and a trophy that appears once the
 * count passes the last step. Set puts a state up at once; PlayStep puts up the state before the
 * new one and then animates the difference. The two step colours are taken from the images in
 * Awake, so that has to happen before either method recolours them.
 */
#include "game/UI/ScreenSpace/UIArenaTrainingProgression.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

ENGINE_REGISTER_TYPE(UIArenaTrainingProgression)

namespace {

const engine::Color Transparent(0, 0, 0, 0);

} // namespace

void UIArenaTrainingProgression::DeclareFields(engine::FieldSet<UIArenaTrainingProgression>& fields) {
    fields.Add("_fillImage", &UIArenaTrainingProgression::_fillImage)
        .Required()
        .Add("_stepImages", &UIArenaTrainingProgression::_stepImages)
        .Add("_trophyImage", &UIArenaTrainingProgression::_trophyImage)
        .Required();
}

void UIArenaTrainingProgression::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    // Content supplies the palette: the first image must be placed in the lit colour and the
    // second in the unlit one.
    if (StepCount() >= 2 && _stepImages[0] && _stepImages[1]) {
        _activeStepColor = _stepImages[0]->color();
        _inactiveStepColor = _stepImages[1]->color();
    }
}

// Steps count from 1 and images from 0, so 2 lights the images at 0 and 1. With three images the
// trophy needs 4.
void UIArenaTrainingProgression::Set(int completedStep) {
    _fillImage->SetFillAmount(static_cast<float>(completedStep) * FillPerStep);
    for (int i = 0; i < StepCount(); ++i)
        if (engine::Image* step = _stepImages[i].Get())
            step->SetColor(i < completedStep ? _activeStepColor : _inactiveStepColor);
    _trophyImage->SetColor(completedStep > StepCount() ? engine::Color::White() : Transparent);
}

void UIArenaTrainingProgression::PlayStep(int completedStep) {
    // A sequence still running is brought to its end first; otherwise it would go on changing the
    // images after Set has placed them.
    engine::Tweens::Complete(static_cast<const void*>(this));
    // Zero has no earlier state to animate from.
    if (completedStep == 0) {
        Set(0);
        return;
    }
    Set(completedStep - 1);
    engine::Tween light;
    if (completedStep > StepCount())
        light = engine::DOColor(_trophyImage.Get(), engine::Color::White(), StepDuration);
    else if (completedStep >= 1 && _stepImages[completedStep - 1])
        light = engine::DOColor(_stepImages[completedStep - 1].Get(), _activeStepColor, StepDuration);
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.Append(engine::DOFillAmount(_fillImage.Get(), static_cast<float>(completedStep) * FillPerStep,
                                         StepDuration));
    // Appended, so the image or trophy lights up only after the bar has reached it.
    if (light) sequence.Append(light.SetEase(engine::Ease::OutBack));
    // This target is the key by which the next PlayStep finds the sequence to complete.
    sequence.SetTarget(static_cast<const void*>(this)).SetLink(sceneObject());
}

} // namespace game
