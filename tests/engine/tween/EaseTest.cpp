#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace ease_test {

using engine::Ease;
using engine::EaseFunction;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (const auto& [ease, name] : engine::EnumNames<Ease>::values) {
        if (ease >= Ease::Flash) continue;
        EXPECT_EQ(EaseFunction::Evaluate(ease, 0, 2), 0.f) << name;
        EXPECT_EQ(EaseFunction::Evaluate(ease, 2, 2), 1.f) << name;
        EXPECT_EQ(EaseFunction::Evaluate(ease, 3, 2), 1.f) << name;
        EXPECT_EQ(EaseFunction::Evaluate(ease, 0.5f, 0), 1.f) << name; // no duration: the end at once
    }
}

TEST(EaseTest, PublishedValuesAtTheMiddle) {
    struct Case {
        Ease ease;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f},         {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},      {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
        {Ease::InQuart, 0.0625f},     {Ease::OutQuart, 0.9375f},   {Ease::InQuint, 0.03125f},
        {Ease::OutQuint, 0.96875f},   {Ease::InSine, 0.29289323f}, {Ease::OutSine, 0.70710677f},
        {Ease::InOutSine, 0.5f},      {Ease::InExpo, 0.03125f},    {Ease::OutExpo, 0.96875f},
        {Ease::InCirc, 0.13397461f},  {Ease::OutCirc, 0.8660254f}, {Ease::InBounce, 0.234375f},
        {Ease::OutBounce, 0.765625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseFunction::Evaluate(c.ease, 0.5f, 1), c.expected, 1e-5f) << int(c.ease);
}

TEST(EaseTest, BackOvershootsByItsParameter) {
    // The published out-back peaks above 1 by about 10% with the default overshoot.
    float peak = 0;
    for (int i = 0; i <= 100; ++i)
        peak = std::max(peak, EaseFunction::Evaluate(Ease::OutBack, i / 100.f, 1));
    EXPECT_NEAR(peak, 1.1f, 0.005f);
    EXPECT_LT(EaseFunction::Evaluate(Ease::InBack, 0.3f, 1), 0.f);
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::OutBack, 0.5f, 1, 0), 0.875f, 1e-6f); // overshoot 0 is out-cubic
}

TEST(EaseTest, ElasticFollowsAmplitudeAndPeriod) {
    // Out-elastic with the default period: 2^-10t · sin((t - p/4)·2π/p) + 1 with p = 0.3, and an
    // amplitude below 1 counting as 1.
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::OutElastic, 0.1f, 1, 0.5f, 0), 1.25f, 1e-5f);
    // A longer period swings more slowly: at t = 0.25 of a 0.5-s period the curve is at its peak.
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::OutElastic, 0.25f, 1, 1, 0.5f), 1 + std::pow(2.f, -2.5f), 1e-5f);
    // Amplitudes above 1 push the first swing further.
    EXPECT_GT(EaseFunction::Evaluate(Ease::OutElastic, 0.1f, 1, 2, 0), 1.25f);
}

TEST(EaseTest, FlashesGoBackAndForthTheirCount) {
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::Flash, 0.5f, 2, 2, 0), 0.5f, 1e-6f);
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::Flash, 1, 2, 2, 0), 1.f, 1e-6f);
    EXPECT_NEAR(EaseFunction::Evaluate(Ease::InOutFlash, 1.5f, 2, 2, 0), 0.5f, 1e-6f);
    EXPECT_EQ(EaseFunction::Evaluate(Ease::InOutFlash, 2, 2, 2, 0), 0.f);
    EXPECT_EQ(EaseFunction::Evaluate(Ease::InOutFlash, 2, 2, 3, 0), 1.f);
    // Fading swings shrink towards the end value.
    EXPECT_LT(EaseFunction::Evaluate(Ease::Flash, 1, 2, 2, 1), 1.f);
}

} // namespace ease_test
