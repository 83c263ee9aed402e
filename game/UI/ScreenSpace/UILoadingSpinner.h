#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class CanvasGroup;
class RectMask2D;
class Transform;
} // namespace engine

namespace game {

// The spinner shown during fades with progress. Enabled, it fades in over 1 s, turns a full
// circle every 2 s and fills its progress over 1.5 x ETA seconds, slowing as it goes; disabled,
// it fills the rest in 0.25 s and fades out after 0.25 s. Everything runs on unscaled time.
class UILoadingSpinner : public engine::Behaviour {
    ENGINE_OBJECT(UILoadingSpinner, engine::Behaviour)
public:
    static constexpr float TurnDuration = 2.f;
    static constexpr float FadeInDuration = 1.f;
    static constexpr float FadeOutDuration = 0.25f;
    static constexpr float FadeOutDelay = 0.25f;
    static constexpr float ProgressEndDuration = 0.25f;
    static constexpr float ETAFactor = 1.5f;

    UILoadingSpinner() = default;
    static void DeclareFields(engine::FieldSet<UILoadingSpinner>& fields);

    // How much of the fill the mask reveals from the bottom, 0 to 1.
    float Progress() const;
    void SetProgress(float value);
    // Expected seconds of the wait.
    float ETA() const { return _eta; }
    void SetETA(float eta) { _eta = eta; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fade(float alpha, float duration, float delay);
    void TweenProgress(float duration, engine::Ease ease);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Transform> _rotationPivotTransform;
    engine::Ref<engine::RectMask2D> _rectMask2D;
    float _height = 0.f;
    float _eta = 20.f;
};

} // namespace game
