/*
 * Picks once, from the screen's proportions, whether a canvas scaler matches width or height, and
 * only warns when the scaler uses another match mode.
 */
#include "orvane/UI/UICanvasScalerFix.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace orvane {

ENGINE_REGISTER_TYPE(UICanvasScalerFix)

void UICanvasScalerFix::Awake() {
    Fix();
}

void UICanvasScalerFix::Fix() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) throw engine::NullReferenceException("UICanvasScalerFix needs a canvas scaler.");
    if (scaler->screenMatchMode() != engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight) {
        engine::Debug::LogWarning(
            "CanvasScaler doesn't need to have component \"UICanvasScalerFix\", remove it.", this);
        return;
    }
    const float ratio = float(engine::Screen::Height()) / float(engine::Screen::Width());
    // A 1080 by 1920 screen gives 1.778, below the threshold, so 1 (height); 1080 by 2340 gives
    // 2.167, so 0 (width).
    scaler->SetMatchWidthOrHeight(ratio > ScreenRatioThreshold ? 0.0f : 1.0f);
}

} // namespace orvane
