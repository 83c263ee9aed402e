#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// The group's alpha; targets the group and dies with it. None for a missing group.
Tween DOFade(CanvasGroup* group, float endAlpha, float duration);

} // namespace engine
