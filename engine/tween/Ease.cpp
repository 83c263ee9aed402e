/*
 * Turns elapsed time into eased progress. Evaluate settles the start, the end and empty durations
 * first, so the curves divide by a positive duration and work on times strictly inside it. Simple
 * curves are computed in the switch, while bounces, elastics and flashes go to the helpers above
 * it. No state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.f;

// Four parabolas of the same steepness, each lifted so that it meets its neighbour at 1. The
// division inside the first test rescales t for all the later ones. Halfway, t is 0.5, the second
// arc shifts it to about -0.045, and the result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t, float d) {
    if ((t /= d) < (1 / 2.75f)) return 7.5625f * t * t;
    if (t < (2 / 2.75f)) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < (2.5f / 2.75f)) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// OutBounce run backwards and turned upside down: halfway it gives 1 - 0.765625 = 0.234375.
float InBounce(float t, float d) {
    return 1 - OutBounce(d - t, d);
}

// Penner's amplitude rule: below the change (1 here) the amplitude is the change itself.
void ElasticShape(float& a, float p, float& s) {
    // s shifts the sine so that the curve meets its end value whatever the amplitude. The test
    // also keeps 1 / a within the range asin accepts; at an amplitude of 1 both branches give p /
    // 4.
    if (a < 1) {
        a = 1;
        s = p / 4;
    } else {
        s = p / kTwoPi * std::asin(1 / a);
    }
}

float InElastic(float t, float d, float a, float p) {
    // The start is returned outright because 2^-10 would still leave up to about 0.001 of the
    // amplitude there.
    if (t == 0) return 0;
    if ((t /= d) == 1) return 1;
    if (p == 0) p = d * 0.3f;
    float s;
    ElasticShape(a, p, s);
    t -= 1;
    return -(a * std::pow(2.f, 10 * t) * std::sin((t * d - s) * kTwoPi / p));
}

float OutElastic(float t, float d, float a, float p) {
    if (t == 0) return 0;
    if ((t /= d) == 1) return 1;
    if (p == 0) p = d * 0.3f;
    float s;
    ElasticShape(a, p, s);
    return a * std::pow(2.f, -10 * t) * std::sin((t * d - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float d, float a, float p) {
    if (t == 0) return 0;
    // Time now runs from 0 to 2, so the middle of the tween is at 1 and becomes 0 after the
    // subtraction below.
    if ((t /= d * 0.5f) == 2) return 1;
    if (p == 0) p = d * (0.3f * 1.5f);
    float s;
    ElasticShape(a, p, s);
    t -= 1;
    if (t < 0) return -0.5f * (a * std::pow(2.f, 10 * t) * std::sin((t * d - s) * kTwoPi / p));
    return a * std::pow(2.f, -10 * t) * std::sin((t * d - s) * kTwoPi / p) * 0.5f + 1;
}

// Flashes: `count` legs alternating start to end and back, each shaped by `shape` (0 linear,
// 1 in, 2 out, 3 in-out).
float FlashEase(float t, float d, float overshoot, float period, int shape) {
    int count = std::max(1, int(std::lround(overshoot)));
    float legs = t / d * float(count);
    // Rounding may lift legs to count itself; the cap keeps such a time in the last leg. With 4
    // flashes at 60% of the duration, legs is 2.4, so leg is 2 and u is 0.4.
    int leg = std::min(count - 1, int(legs));
    float u = std::clamp(legs - float(leg), 0.f, 1.f);
    switch (shape) {
    case 1:
        u = u * u;
        break;
    case 2:
        u = -u * (u - 2);
        break;
    case 3:
        u = u < 0.5f ? 2 * u * u : -2 * u * u + 4 * u - 1;
        break;
    default:
        break;
    }
    // Odd legs run back to the start. The shape is applied before this mirroring, so a returning
    // leg is the outgoing one reversed.
    float base = leg % 2 == 0 ? u : 1 - u;
    float final = count % 2 == 1 ? 1.f : 0.f;
    float progress = t / d;
    period = std::clamp(period, -1.f, 1.f);
    // The swing is measured from the final value and shrinks with progress. In the example above,
    // a period of 0.5 gives 0.4 * (1 - 0.3) = 0.28.
    if (period > 0) return final + (base - final) * (1 - period * progress);
    // The swing starts reduced and reaches full size at the end: a period of -0.5 gives 0.4 * (1 -
    // 0.2) = 0.32.
    if (period < 0) return base * (1 + period * (1 - progress));
    return base;
}

} // namespace

float EaseFunction::Evaluate(Ease ease, float t, float d, float s, float p) {
    // Relies on the flash eases being the last ones in the enum; any other ease added after them
    // would be taken for a flash.
    const bool flash = ease >= Ease::Flash;
    // Written as a negation so that a NaN duration ends here too.
    if (!(d > 0) || t >= d) {
        if (!flash) return 1;
        // Must round as FlashEase does, or the last frame would jump. The default overshoot of
        // 1.70158 rounds to 2, so such a flash ends at 0.
        return std::max(1, int(std::lround(s))) % 2 == 1 ? 1.f : 0.f;
    }
    if (t <= 0) return 0;
    switch (ease) {
    case Ease::Linear:
        return t / d;
    case Ease::InSine:
        return -std::cos(t / d * kHalfPi) + 1;
    case Ease::OutSine:
        return std::sin(t / d * kHalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(kPi * t / d) - 1);
    case Ease::InQuad:
        t /= d;
        return t * t;
    case Ease::OutQuad:
        t /= d;
        return -t * (t - 2);
    case Ease::InOutQuad:
        // The in-out curves rescale t to 0..2 inside the condition, and the lines after it depend
        // on that. At 75% of the duration t is 1.5, then 0.5, and the result is 0.875.
        if ((t /= d * 0.5f) < 1) return 0.5f * t * t;
        t -= 1;
        return -0.5f * (t * (t - 2) - 1);
    case Ease::InCubic:
        t /= d;
        return t * t * t;
    case Ease::OutCubic:
        t = t / d - 1;
        return t * t * t + 1;
    case Ease::InOutCubic:
        if ((t /= d * 0.5f) < 1) return 0.5f * t * t * t;
        t -= 2;
        return 0.5f * (t * t * t + 2);
    case Ease::InQuart:
        t /= d;
        return t * t * t * t;
    case Ease::OutQuart:
        t = t / d - 1;
        return -(t * t * t * t - 1);
    case Ease::InOutQuart:
        if ((t /= d * 0.5f) < 1) return 0.5f * t * t * t * t;
        t -= 2;
        return -0.5f * (t * t * t * t - 2);
    case Ease::InQuint:
        t /= d;
        return t * t * t * t * t;
    case Ease::OutQuint:
        t = t / d - 1;
        return t * t * t * t * t + 1;
    case Ease::InOutQuint:
        if ((t /= d * 0.5f) < 1) return 0.5f * t * t * t * t * t;
        t -= 2;
        return 0.5f * (t * t * t * t * t + 2);
    case Ease::InExpo:
        return std::pow(2.f, 10 * (t / d - 1));
    case Ease::OutExpo:
        return -std::pow(2.f, -10 * t / d) + 1;
    case Ease::InOutExpo:
        if ((t /= d * 0.5f) < 1) return 0.5f * std::pow(2.f, 10 * (t - 1));
        return 0.5f * (-std::pow(2.f, -10 * (t - 1)) + 2);
    case Ease::InCirc:
        t /= d;
        return -(std::sqrt(1 - t * t) - 1);
    case Ease::OutCirc:
        t = t / d - 1;
        return std::sqrt(1 - t * t);
    case Ease::InOutCirc:
        if ((t /= d * 0.5f) < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
        t -= 2;
        return 0.5f * (std::sqrt(1 - t * t) + 1);
    case Ease::InElastic:
        return InElastic(t, d, s, p);
    case Ease::OutElastic:
        return OutElastic(t, d, s, p);
    case Ease::InOutElastic:
        return InOutElastic(t, d, s, p);
    case Ease::InBack:
        t /= d;
        // The s term pulls the curve below 0 early on: halfway, with the default overshoot, it is
        // about -0.088.
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack:
        t = t / d - 1;
        return t * t * ((s + 1) * t + s) + 1;
    case Ease::InOutBack:
        s *= 1.525f;
        if ((t /= d * 0.5f) < 1) return 0.5f * (t * t * ((s + 1) * t - s));
        t -= 2;
        return 0.5f * (t * t * ((s + 1) * t + s) + 2);
    case Ease::InBounce:
        return InBounce(t, d);
    case Ease::OutBounce:
        return OutBounce(t, d);
    case Ease::InOutBounce:
        // Each half plays a whole bounce at double speed and half height, and the two meet at 0.5.
        if (t < d * 0.5f) return InBounce(t * 2, d) * 0.5f;
        return OutBounce(t * 2 - d, d) * 0.5f + 0.5f;
    case Ease::Flash:
        return FlashEase(t, d, s, p, 0);
    case Ease::InFlash:
        return FlashEase(t, d, s, p, 1);
    case Ease::OutFlash:
        return FlashEase(t, d, s, p, 2);
    case Ease::InOutFlash:
        return FlashEase(t, d, s, p, 3);
    }
    // A value outside the enum progresses linearly.
    return t / d;
}

} // namespace engine
