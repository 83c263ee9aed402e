#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/TweenEnums.h"

#include <vector>

namespace engine {

// The paths of punches and shakes: offsets from the start value, one per swing, each swing
// taking an equal share of the duration and easing out into its turning point. The last offset
// is always zero, so both end where they began.
//
// Swings: vibrato × duration of them, rounded down, at least 2.
// Punch: the first swing reaches `punch`, then each swing turns back with a strength that falls
// linearly to zero; swings away from the punch reach `elasticity` (0 to 1) of it: 1 swings as far
// past the start as towards the punch, 0 only back to the start.
// Shake: each swing heads roughly opposite the last, turned by a random angle of up to
// `randomness` degrees, and reaches `strength` on each axis (a zero axis never moves). With
// `fadeOut` the strength falls linearly to zero over the shake; Harmonic randomness also narrows
// the angle as it falls. Randomness draws from the engine's generator when the shake is made.
class Vibration {
public:
    static int SwingCount(float duration, int vibrato);
    static void Punch(std::vector<Vector3>& out, const Vector3& punch, float duration, int vibrato,
                      float elasticity);
    static void Shake(std::vector<Vector3>& out, const Vector3& strength, float duration, int vibrato,
                      float randomness, bool fadeOut, ShakeRandomnessMode mode);
    // The offset `progress` (0 to 1) of the way along the path.
    static Vector3 OffsetAt(const std::vector<Vector3>& path, float progress);
};

} // namespace engine
