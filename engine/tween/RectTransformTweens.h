#pragma once

#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Shortcut tweens of a rect transform's anchored position and size (its moves, turns and scales
// are the transform's, TransformTweens.h). Each targets the rect transform and dies with it; none
// for a missing one. Punches and shakes move in the rectangle's plane; see Vibration.
Tween DOAnchorPos(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform* rect, const Vector2& endValue, float duration, bool snapping = false);
Tween DOPunchAnchorPos(RectTransform* rect, const Vector2& punch, float duration, int vibrato = 10,
                       float elasticity = 1, bool snapping = false);
Tween DOShakeAnchorPos(RectTransform* rect, float duration, const Vector2& strength, int vibrato = 10,
                       float randomness = 90, bool snapping = false, bool fadeOut = true,
                       ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
Tween DOShakeAnchorPos(RectTransform* rect, float duration, float strength = 100, int vibrato = 10,
                       float randomness = 90, bool snapping = false, bool fadeOut = true,
                       ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

} // namespace engine
