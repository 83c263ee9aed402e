#pragma once

#include "engine/core/Codec.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace engine {

// The easing curves of tweens: Robert Penner's published equations, plus flashes.
// Back eases take an overshoot (default 1.70158). Elastic eases take an amplitude and a period in
// seconds, as Penner wrote them: an amplitude below 1 counts as 1, and a period of 0 means 0.3
// of the duration (0.45 for InOutElastic). The flash eases run back and forth between the start
// and the end `overshoot` times (rounded, at least 1), so an even count ends where it began;
// a period in (0, 1] fades the swings out towards the end value, one in [-1, 0) grows them out
// of the start value, 0 keeps them whole.
// Unless a tween says otherwise it uses OutQuad (Tweens::DefaultEase); sequences run linearly.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

class EaseFunction {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    // The eased progress, 0 at time 0 and 1 at `duration` (0 or 1 for flashes, by their count);
    // back, elastic and flash eases leave [0, 1] between. A duration of 0 or less gives the end.
    static float Evaluate(Ease ease, float time, float duration,
                          float overshootOrAmplitude = kDefaultOvershoot, float period = 0.f);
};

template <>
struct EnumNames<Ease> {
    static constexpr std::array<std::pair<Ease, std::string_view>, 35> values{{
        {Ease::Linear, "Linear"},
        {Ease::InSine, "InSine"},
        {Ease::OutSine, "OutSine"},
        {Ease::InOutSine, "InOutSine"},
        {Ease::InQuad, "InQuad"},
        {Ease::OutQuad, "OutQuad"},
        {Ease::InOutQuad, "InOutQuad"},
        {Ease::InCubic, "InCubic"},
        {Ease::OutCubic, "OutCubic"},
        {Ease::InOutCubic, "InOutCubic"},
        {Ease::InQuart, "InQuart"},
        {Ease::OutQuart, "OutQuart"},
        {Ease::InOutQuart, "InOutQuart"},
        {Ease::InQuint, "InQuint"},
        {Ease::OutQuint, "OutQuint"},
        {Ease::InOutQuint, "InOutQuint"},
        {Ease::InExpo, "InExpo"},
        {Ease::OutExpo, "OutExpo"},
        {Ease::InOutExpo, "InOutExpo"},
        {Ease::InCirc, "InCirc"},
        {Ease::OutCirc, "OutCirc"},
        {Ease::InOutCirc, "InOutCirc"},
        {Ease::InElastic, "InElastic"},
        {Ease::OutElastic, "OutElastic"},
        {Ease::InOutElastic, "InOutElastic"},
        {Ease::InBack, "InBack"},
        {Ease::OutBack, "OutBack"},
        {Ease::InOutBack, "InOutBack"},
        {Ease::InBounce, "InBounce"},
        {Ease::OutBounce, "OutBounce"},
        {Ease::InOutBounce, "InOutBounce"},
        {Ease::Flash, "Flash"},
        {Ease::InFlash, "InFlash"},
        {Ease::OutFlash, "OutFlash"},
        {Ease::InOutFlash, "InOutFlash"},
    }};
};

} // namespace engine
