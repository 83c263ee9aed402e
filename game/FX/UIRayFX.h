#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "orvane/UI/UICanvasElement.h"

namespace game {

// A light ray sweeping across an interface element while its screen is shown: from x -400 to
// 400 in 0.75 s every 3.75 s, the first sweep 2 s after it is shown.
class UIRayFX : public orvane::UICanvasElement {
    ENGINE_OBJECT(UIRayFX, orvane::UICanvasElement)
public:
    static constexpr float Pause = 3.f;
    static constexpr float SweepDuration = 0.75f;
    static constexpr float StartX = -400.f;
    static constexpr float EndX = 400.f;
    // How far into its first cycle the loop starts.
    static constexpr float FirstCycleOffset = 1.f;

    UIRayFX() = default;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

} // namespace game
