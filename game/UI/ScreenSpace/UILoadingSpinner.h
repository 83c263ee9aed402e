#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Transform;
} // namespace engine

namespace game {

// The spinner shown during fades with progress: it fades in over 1 s when enabled, and out over
// 0.25 s after 0.25 s when disabled, on unscaled time.
class UILoadingSpinner : public engine::Behaviour {
    ENGINE_OBJECT(UILoadingSpinner, engine::Behaviour)
public:
    UILoadingSpinner() = default;
    static void DeclareFields(engine::FieldSet<UILoadingSpinner>& fields);

    float ETA = 20.f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fade(float alpha, float duration, float delay);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Transform> _rotationPivotTransform;
};

} // namespace game
