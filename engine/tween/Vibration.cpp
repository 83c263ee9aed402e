/*
 * Builds the paths of punches and shakes as lists of offsets, and reads positions back from them.
 * Punch and Shake both replace the contents of `out` with SwingCount entries, the last one zero.
 * Punch scales a single vector, while Shake turns a random direction from swing to swing. OffsetAt
 * gives each entry an equal share of the progress, starting from a zero that is not stored.
 */
#include "engine/tween/Vibration.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

int Vibration::SwingCount(float duration, int vibrato) {
    float swings = float(vibrato) * std::max(duration, 0.f);
    // The cap is tested on the float because casting one too large for an int is undefined. The
    // minimum of 2 keeps the divisor count - 1 above zero.
    return std::max(2, swings < 1e6f ? int(swings) : 1000000);
}

void Vibration::Punch(std::vector<Vector3>& out, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
    out.clear();
    const int count = SwingCount(duration, vibrato);
    elasticity = Mathf::Clamp01(elasticity);
    for (int i = 0; i < count - 1; ++i) {
        // Five swings have strengths 1, 0.75, 0.5 and 0.25, then zero; with elasticity 0.5 the
        // offsets are 1, -0.375, 0.5 and -0.125 of the punch.
        float strength = float(count - 1 - i) / float(count - 1);
        out.push_back(i % 2 == 0 ? punch * strength : punch * (-elasticity * strength));
    }
    out.push_back(Vector3::Zero());
}

void Vibration::Shake(std::vector<Vector3>& out, const Vector3& strength, float duration, int vibrato,
                      float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    out.clear();
    const int count = SwingCount(duration, vibrato);
    randomness = Mathf::Clamp(randomness, 0.f, 180.f);
    int axes[3];
    int used = 0;
    // A strength of (2, 0, 1) lists axes 0 and 2. With no axis listed, the direction stays zero
    // and so do the offsets.
    for (int a = 0; a < 3; ++a)
        if (strength[a] != 0) axes[used++] = a;

    // The direction of the first swing, within the axes that move.
    Vector3 direction = Vector3::Zero();
    if (used == 1) {
        direction[axes[0]] = 1;
    } else if (used == 2) {
        float angle = Random::Range(0.f, 360.f) * Mathf::Deg2Rad;
        direction[axes[0]] = std::cos(angle);
        direction[axes[1]] = std::sin(angle);
    } else if (used == 3) {
        direction = Random::OnUnitSphere();
    }

    for (int i = 0; i < count - 1; ++i) {
        float fade = fadeOut ? float(count - 1 - i) / float(count - 1) : 1.f;
        // Without fadeOut, fade stays 1 and Harmonic does not narrow the angle.
        float spread = mode == ShakeRandomnessMode::Harmonic ? randomness * fade : randomness;
        if (i > 0) {
            float deviation = Random::Range(-spread, spread);
            if (used == 1) {
                // One axis: the deviation shortens the swing as it would tilt a swing off the axis.
                direction = direction * -1.f;
                // The cosine scales the offset only, not `direction`, so shortenings do not build
                // up; a deviation of 60 degrees halves the swing.
                out.push_back(Vector3::Scale(direction, strength) *
                              (fade * std::cos(deviation * Mathf::Deg2Rad)));
                continue;
            }
            if (used == 2) {
                // Adding PI turns the swing back: after one at 30 degrees, a deviation of 20 gives
                // 230.
                float angle = std::atan2(direction[axes[1]], direction[axes[0]]) + Mathf::PI +
                              deviation * Mathf::Deg2Rad;
                direction = Vector3::Zero();
                direction[axes[0]] = std::cos(angle);
                direction[axes[1]] = std::sin(angle);
            } else if (used == 3) {
                Vector3 opposite = direction * -1.f;
                // Turning about an axis perpendicular to `opposite` tilts it by exactly the
                // deviation. A nearly parallel random vector leaves a cross product too small to
                // normalize, hence Up, then Right for a vertical direction.
                Vector3 side = Vector3::Cross(opposite, Random::OnUnitSphere());
                if (side.SqrMagnitude() < 1e-8f) side = Vector3::Cross(opposite, Vector3::Up());
                if (side.SqrMagnitude() < 1e-8f) side = Vector3::Right();
                direction = Quaternion::AngleAxis(deviation, side.Normalized()) * opposite;
            }
        }
        out.push_back(Vector3::Scale(direction, strength) * fade);
    }
    out.push_back(Vector3::Zero());
}

Vector3 Vibration::OffsetAt(const std::vector<Vector3>& path, float progress) {
    if (path.empty()) return Vector3::Zero();
    // Progress outside 0 to 1 holds the nearer end of the path.
    if (progress >= 1) return path.back();
    if (progress <= 0) return Vector3::Zero();
    // Four offsets at progress 0.625 give 2.5 legs: leg 2 with u 0.5, eased to 0.75 of the way
    // from path[1] to path[2].
    const float legs = progress * float(path.size());
    const std::size_t leg = std::min(path.size() - 1, std::size_t(legs));
    float u = legs - float(leg);
    u = -u * (u - 2); // out-quad into each turning point
    const Vector3 from = leg == 0 ? Vector3::Zero() : path[leg - 1];
    return from + (path[leg] - from) * u;
}

} // namespace engine
